#pragma once

#include <GL/gl.h>

#include <cstdint>

namespace texcube {

// Puts width * height RGB texels (rows unpadded, bottom row first) into
// level 0 of the texture bound to GL_TEXTURE_2D as an RGB image of that
// size, into the storage already there when it has that size and format.
// The GL's errors are left for the caller to read.
void UploadRgb(const std::uint8_t* rgb, GLint width, GLint height);

}  // namespace texcube
