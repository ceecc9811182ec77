#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texcube {

// A decoded texture: channels * width * height bytes, bottom row first, x
// left to right, no padding between rows. Three channels are R, G, B; four
// are R, G, B and alpha (straight, not premultiplied), for pictures whose
// file carries alpha.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> texels;
  int channels = 3;

  bool has_alpha() const { return channels == 4; }
  std::size_t texel_bytes() const {
    return static_cast<std::size_t>(channels) * static_cast<std::size_t>(width) *
           static_cast<std::size_t>(height);
  }
};

}  // namespace texcube
