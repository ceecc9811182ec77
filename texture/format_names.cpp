/*
 * Builds the lists of format names for messages by walking the table from PictureFormats, in the
 * table's order. FormatNames selects the names and ListWithOr joins them.
 */
#include "texture/format_names.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "texture/picture_formats.h"

namespace texcube {
namespace {

// "A", "A or B", "A, B or C".
std::string ListWithOr(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The last name gets " or " and those between get a comma; a single name gets neither.
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += names[k];
  }
  return text;
}

std::string FormatNames(bool content_only) {
  std::vector<std::string_view> names;
  for (const PictureFormat& format : PictureFormats()) {
    // A format without a sniff function cannot be told by its content.
    if (!content_only || format.sniff != nullptr) names.push_back(format.name);
  }
  return ListWithOr(names);
}

}  // namespace

std::string ContentFormatNames() { return FormatNames(true); }

std::string AllFormatNames() { return FormatNames(false); }

std::string NotAPictureReason() {
  std::string reason = "is not a picture texcube can read (a " + ContentFormatNames() + " file";
  for (const PictureFormat& format : PictureFormats()) {
    // Only formats with a name_tail are added as recognised by file name, each shown with its
    // first extension.
    if (format.name_tail.empty()) continue;
    reason += ", or a " + std::string(format.name) + " texture named *" +
              std::string(format.extensions.front());
  }
  return reason + ")";
}

}  // namespace texcube
