/*
 * Filters a folder's file names down to those with an extension from the format table.
 */
#include "texture/picture_extensions.h"

#include <algorithm>

#include "files/folder_listing.h"
#include "files/name_suffix.h"
#include "texture/picture_formats.h"

namespace texcube {

bool HasPictureExtension(const std::string& name) {
  for (const PictureFormat& format : PictureFormats()) {
    for (const std::string_view extension : format.extensions) {
      // ".png" alone is a hidden file, not a picture.
      if (name.size() > extension.size() && EndsWithIgnoringCase(name, extension)) return true;
    }
  }
  return false;
}

std::vector<std::string> PictureNamesIn(const std::string& folder) {
  std::vector<std::string> names = ListFolder(folder);
  // remove_if moves the kept names to the front in their order, and erase drops the leftover tail;
  // without the erase, the list would keep its old length.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& name) { return !HasPictureExtension(name); }),
              names.end());
  return names;
}

}  // namespace texcube
