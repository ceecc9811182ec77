/*
 * Covers both ends of a decode that makes its texels in one go: a zeroed buffer within the limits,
 * then an image holding the floats and their tone-mapped texels.
 */
#include "texture/hdr_values.h"

#include <memory>
#include <utility>

#include "image/tone_map.h"
#include "texture/decode_watch.h"
#include "texture/image_limits.h"

namespace texcube {

std::vector<float> NewHdrValues(std::int64_t width, std::int64_t height, int channels,
                                const std::string& file) {
  CheckTextureSize(width, height, file);
  const auto count = static_cast<std::uint64_t>(channels) * static_cast<std::uint64_t>(width) *
                     static_cast<std::uint64_t>(height);
  // Five bytes a value, the float and its texel byte: 100 x 100 x 3 asks for 150000.
  CheckDecodeBudget(count * (sizeof(float) + 1));
  return std::vector<float>(count);
}

TextureImage HdrTextureImage(int width, int height, int channels, std::vector<float> values,
                             std::string pixel_format) {
  TextureImage image(width, height, ToneMapped(values, channels, 0), channels);
  // Moved only now, since the texels above are made from these values.
  image.hdr = std::make_shared<const std::vector<float>>(std::move(values));
  image.pixel_format = std::move(pixel_format);
  return image;
}

}  // namespace texcube
