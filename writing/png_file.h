#pragma once

#include <string>

#include "image/texture_image.h"

namespace texcube {

// Writes frame as an 8-bit RGB PNG to path, through a temporary file renamed
// over it, so a failure leaves no partial file. Throws WriteError naming
// path and the reason.
void WritePngFile(const std::string& path, const TextureImage& frame);

}  // namespace texcube
