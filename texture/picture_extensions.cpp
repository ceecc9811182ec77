#include "texture/picture_extensions.h"

#include "files/name_suffix.h"

namespace texcube {
namespace {

// Lower case, with the dot. A new reader adds its extensions here.
constexpr const char* kExtensions[] = {".bmp", ".rle", ".qvx", ".png", ".jpg", ".jpeg", ".webp"};

}  // namespace

bool HasPictureExtension(const std::string& name) {
  for (const char* extension : kExtensions) {
    // ".png" alone is a hidden file, not a picture.
    const std::string_view tail(extension);
    if (name.size() > tail.size() && EndsWithIgnoringCase(name, tail)) return true;
  }
  return false;
}

}  // namespace texcube
