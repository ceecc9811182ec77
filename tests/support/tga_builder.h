#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texcube::testing {

// A TGA file put together by hand: the 18-byte header from these fields,
// then the image ID, the colour map and the pixel bytes as given (any
// length, so tests can cut a file short or make a header lie).
struct TgaParts {
  std::uint8_t image_type = 2;
  std::uint8_t map_type = 0;
  std::uint16_t map_first = 0;
  std::uint16_t map_length = 0;
  std::uint8_t map_entry_bits = 0;
  std::uint16_t width = 1;
  std::uint16_t height = 1;
  std::uint8_t pixel_bits = 24;
  std::uint8_t descriptor = 0;
  std::vector<std::uint8_t> id;
  std::vector<std::uint8_t> map;
  std::vector<std::uint8_t> pixels;
};

std::vector<std::uint8_t> BuildTga(const TgaParts& parts);

// pixels (pixel_bytes each) as run-length packets: runs of equal pixels as
// run packets, the rest as raw ones, none longer than 128 pixels. With
// row_pixels each row of that many is packed alone; without, packets cross
// from row to row.
std::vector<std::uint8_t> TgaRlePackets(const std::vector<std::uint8_t>& pixels, std::size_t pixel_bytes,
                                        std::size_t row_pixels = 0);

}  // namespace texcube::testing
