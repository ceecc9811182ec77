#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// WebP through libwebp, from the bytes in memory: lossy and lossless still
// pictures as RGB, or as RGBA (straight alpha, never blended) when the file
// carries alpha. Animations are refused. libwebp's status becomes the reason of a TextureError naming file.

// True when the bytes start like a WebP file.
bool LooksLikeWebp(const std::uint8_t* data, std::size_t size);

// The size in the WebP header.
PictureSize ReadWebpSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, its size checked against the texture limits before the
// image is allocated, decoded straight into it bottom row first.
TextureImage DecodeWebp(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
