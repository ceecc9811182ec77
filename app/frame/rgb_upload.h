#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

namespace texcube {

// How an RGB picture is stored: four bytes a texel, its alpha all ones
// (rgb_upload.cpp says why). Samplers and read-backs see what an RGB
// texture would give.
constexpr GLint kRgbTextureFormat = GL_RGBA8;

// texels RGB texels from rgb as RGBA ones with alpha 255 into rgba.
void WidenRgb(const std::uint8_t* rgb, std::uint8_t* rgba, std::size_t texels);

// Puts rows first_row .. first_row + rows - 1 of width RGB texels a row
// (unpadded, rgb pointing at row first_row) into level 0 of the texture
// bound to GL_TEXTURE_2D, whose storage is there already in
// kRgbTextureFormat. The GL's errors are left for the caller to read.
void SendRgbRows(const std::uint8_t* rgb, GLint width, GLint first_row, GLint rows);

// Puts width * height RGB texels (rows unpadded, bottom row first) into
// level 0 of the texture bound to GL_TEXTURE_2D, into the storage already
// there when it has that size and kRgbTextureFormat.
void UploadRgb(const std::uint8_t* rgb, GLint width, GLint height);

}  // namespace texcube
