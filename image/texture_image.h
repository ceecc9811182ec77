#pragma once

#include <cstdint>
#include <vector>

namespace texcube {

// A decoded texture: 3 * width * height bytes of R, G, B, bottom row first,
// x left to right, no padding between rows.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

}  // namespace texcube
