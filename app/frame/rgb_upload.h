#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texcube {

// How an RGB picture of width x height texels is stored: a big one as
// RGBA8 with its alpha all ones, a small one as RGB (rgb_upload.cpp says
// why). Samplers and read-backs see the same texels either way.
GLint RgbStorage(GLint width, GLint height);
// The small ones' internal format: GL 1.1's three components.
constexpr GLint kRgbInternalFormat = 3;

// texels RGB texels from rgb as RGBA ones with alpha 255 into rgba.
void WidenRgb(const std::uint8_t* rgb, std::uint8_t* rgba, std::size_t texels);

// Puts rows first_row .. first_row + rows - 1 of width RGB texels a row
// (unpadded, rgb pointing at row first_row) into level 0 of the texture
// bound to GL_TEXTURE_2D, whose storage is there already, widened a band
// at a time in band (kept by a caller that sends rows often, so that it is
// allocated once). The GL's errors are left for the caller to read.
void SendRgbRows(const std::uint8_t* rgb, GLint width, GLint first_row, GLint rows,
                 std::vector<std::uint8_t>& band);

// Puts width * height RGB texels (rows unpadded, bottom row first) into
// level 0 of the texture bound to GL_TEXTURE_2D, into the storage already
// there when it has that size and RgbStorage's format.
void UploadRgb(const std::uint8_t* rgb, GLint width, GLint height);

}  // namespace texcube
