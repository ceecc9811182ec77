#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"

namespace texcube {

// The QVX texture file: width and height as little-endian 32-bit floats, then
// 3 x W x H bytes of red, green, blue, bottom row first, nothing after.
constexpr std::size_t kQvxHeaderBytes = 8;
using QvxHeader = std::array<std::uint8_t, kQvxHeaderBytes>;

struct QvxSize {
  int width = 0;
  int height = 0;
};

// The pixel counts the header's floats stand for: width - 1 rounded to the
// nearest integer (ties to even), plus 1, and the same for the height. A
// header that is NaN, infinite, below one pixel after the rounding or over the
// texture limits is refused with a TextureError naming file and both values.
QvxSize QvxImageSize(const QvxHeader& header, const std::string& file);

// The header that describes image.
QvxHeader EncodeQvxHeader(const TextureImage& image);

}  // namespace texcube
