#include "texture/texture_file.h"

#include <new>

#include "texture/picture_reader.h"
#include "texture/reader_choice.h"
#include "texture/texture_error.h"

namespace texcube {

TextureImage ReadTextureFile(const std::string& path) {
  try {
    if (const PictureFormat* format = FormatChosenByName(path)) return Named(format->read_file(path), *format);
    return ReadPictureFile(path, kMaxPictureFileBytes);
  } catch (const std::bad_alloc&) {
    // Sizes within the limits can still be more than this machine has free.
    throw TextureError(path, "there is not enough memory to load it");
  }
}

}  // namespace texcube
