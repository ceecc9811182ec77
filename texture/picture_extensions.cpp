#include "texture/picture_extensions.h"

#include <cstddef>

namespace texcube {
namespace {

// Lower case, with the dot. A new reader adds its extensions here.
constexpr const char* kExtensions[] = {".bmp", ".rle", ".qvx", ".png", ".jpg", ".jpeg", ".webp"};

bool EndsWithFolded(const std::string& name, const std::string& tail) {
  if (name.size() <= tail.size()) return false;  // ".png" alone is a hidden file, not a picture
  const std::size_t start = name.size() - tail.size();
  for (std::size_t k = 0; k < tail.size(); ++k) {
    char c = name[start + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[k]) return false;
  }
  return true;
}

}  // namespace

bool HasPictureExtension(const std::string& name) {
  for (const char* extension : kExtensions) {
    if (EndsWithFolded(name, extension)) return true;
  }
  return false;
}

}  // namespace texcube
