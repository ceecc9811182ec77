/*
 * Goes through the picture formats in order and returns the first whose non-empty tail ends the
 * path.
 */
#include "texture/reader_choice.h"

#include "files/name_suffix.h"

namespace texcube {

const PictureFormat* FormatChosenByName(const std::string& path) {
  for (const PictureFormat& format : PictureFormats()) {
    if (!format.name_tail.empty() && EndsWithIgnoringCase(path, format.name_tail)) return &format;
  }
  return nullptr;
}

}  // namespace texcube
