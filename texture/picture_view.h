#pragma once

#include <cstddef>
#include <cstdint>

namespace texcube {

// A decoded picture as a toolkit holds it: rows from the top of the picture
// down, row_bytes apart, channels bytes per pixel: 1 gray, 2 gray and alpha,
// 3 red, green, blue, 4 red, green, blue and alpha.
struct PictureView {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::size_t row_bytes = 0;
  const std::uint8_t* top_row = nullptr;
};

}  // namespace texcube
