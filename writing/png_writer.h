#pragma once

#include "image/texture_image.h"
#include "writing/output.h"

namespace texcube {

// Writes image as an 8-bit RGB PNG, or RGBA for an image with alpha (top row
// first, as PNG stores it), to output, for output.Commit() to finish. Throws
// WriteError naming the output when image holds no picture, with libpng's
// reason, or the output's own.
void WritePng(const TextureImage& image, Output& output);

}  // namespace texcube
