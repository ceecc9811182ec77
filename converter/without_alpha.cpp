#include "converter/without_alpha.h"

#include <cstddef>

namespace texcube {

TextureImage WithoutAlpha(TextureImage image) {
  if (!image.has_alpha()) return image;
  const std::size_t pixels = image.texel_bytes() / 4;
  // In place: pixel k moves down to 3k, never past a pixel not yet read.
  for (std::size_t k = 0; k < pixels; ++k) {
    for (std::size_t c = 0; c < 3; ++c) image.texels[3 * k + c] = image.texels[4 * k + c];
  }
  image.texels.resize(3 * pixels);
  image.channels = 3;
  return image;
}

}  // namespace texcube
