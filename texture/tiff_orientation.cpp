#include "texture/tiff_orientation.h"

#include <cstring>
#include <utility>
#include <vector>

namespace texcube::tiff {
namespace {

struct Stored {
  int row;     // from the top, as the file stores them
  int column;  // from the left
};

// Where the pixel shown at (x, y), counted from the top left, is stored in
// a file of width x height.
Stored Source(std::uint16_t orientation, int x, int y, int width, int height) {
  switch (orientation) {
    case 2: return {y, width - 1 - x};
    case 3: return {height - 1 - y, width - 1 - x};
    case 4: return {height - 1 - y, x};
    case 5: return {x, y};
    case 6: return {height - 1 - x, y};
    case 7: return {height - 1 - x, width - 1 - y};
    case 8: return {x, width - 1 - y};
    default: return {y, x};
  }
}

}  // namespace

bool SwapsSides(std::uint16_t orientation) { return orientation >= 5 && orientation <= 8; }

TextureImage Oriented(TextureImage image, std::uint16_t orientation) {
  if (orientation < 2 || orientation > 8) return image;
  const int width = image.width, height = image.height;
  const std::vector<std::uint8_t> stored = std::move(image.texels);
  // Every texel is written below: the picture's other fields come along,
  // its texels are not copied first.
  TextureImage shown = std::move(image);
  shown.texels.resize(stored.size());
  if (SwapsSides(orientation)) std::swap(shown.width, shown.height);
  const auto channels = static_cast<std::size_t>(shown.channels);
  // Both hold their rows bottom first.
  const auto at = [channels](int row_width, int rows, int x, int y_from_top) {
    return (static_cast<std::size_t>(rows - 1 - y_from_top) * static_cast<std::size_t>(row_width) +
            static_cast<std::size_t>(x)) * channels;
  };
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const Stored s = Source(orientation, x, y, width, height);
      std::memcpy(&shown.texels[at(shown.width, shown.height, x, y)],
                  &stored[at(width, height, s.column, s.row)], channels);
    }
  }
  return shown;
}

}  // namespace texcube::tiff
