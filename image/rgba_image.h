#pragma once

#include <cstdint>
#include <vector>

namespace texcube {

// A decoded picture that keeps its alpha: 4 * width * height bytes of R, G,
// B, A, top row first (the order of the file, and the one FLTK's images
// take), x left to right, no padding between rows. Unlike TextureImage it
// is not bottom row first: it never becomes a texture.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace texcube
