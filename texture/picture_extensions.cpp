#include "texture/picture_extensions.h"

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

}  // namespace texcube
