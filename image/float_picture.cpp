/*
 * Pairs float values with the bytes that display them.
 */
#include "image/float_picture.h"

#include <memory>
#include <utility>

#include "image/tone_map.h"

namespace texcube {

TextureImage FloatPicture(int width, int height, int channels, std::vector<float> values) {
  // The bytes are made first: the move below empties values.
  TextureImage image(width, height, ToneMapped(values, channels, 0), channels);
  image.hdr = std::make_shared<const std::vector<float>>(std::move(values));
  return image;
}

}  // namespace texcube
