#pragma once

#include <string>

#include "image/texture_image.h"

namespace texcube {

// Reads a QVX texture file. Bytes after the pixel block are ignored; a file
// that ends early leaves the rest of the image black (zero bytes). Throws
// TextureError naming path when the file cannot be read, is shorter than the
// header or its header is not a usable size; nothing is allocated for the
// pixels before the header has been checked.
TextureImage ReadQvxFile(const std::string& path);

}  // namespace texcube
