#pragma once

#include <cstdint>
#include <vector>

namespace texcube::testing {

// Small PNG and JPEG files made in memory with the system's zlib and libjpeg,
// for tests of the toolkit decoders.

// color_type as in the PNG header: 0 gray, 2 RGB, 3 palette, 4 gray and
// alpha, 6 RGBA. rows: top-down, unfiltered, bit_depth bits a sample.
struct PngParts {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint8_t bit_depth = 8;
  std::uint8_t color_type = 2;
  std::vector<std::uint8_t> rows;     // without the filter byte of each row
  std::vector<std::uint8_t> palette;  // R, G, B triples for color_type 3
};

std::vector<std::uint8_t> EncodePng(const PngParts& parts);

// A baseline JPEG of width x height: components 1 (gray) or 3 (RGB), pixels
// top-down, quality 100.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int components,
                                     const std::vector<std::uint8_t>& pixels);

}  // namespace texcube::testing
