#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace texcube::testing {

// The fields of a small BMP file with a 40-byte info header, for tests that
// build their input in memory.
struct BmpParts {
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative: top-down
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;         // 0x00RRGGBB, written as B, G, R, 0
  std::optional<std::uint32_t> colors_used;   // palette.size() when not set
  std::vector<std::uint32_t> masks;           // written straight after the header
  std::vector<std::uint8_t> pixels;           // as stored, padding included
  std::optional<std::uint32_t> pixel_offset;  // right after the palette when not set
};

std::vector<std::uint8_t> BuildBmp(const BmpParts& parts);

}  // namespace texcube::testing
