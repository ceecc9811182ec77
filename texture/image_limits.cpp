#include "texture/image_limits.h"

#include "texture/texture_error.h"

namespace texcube {

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

void CheckTextureSize(std::int64_t width, std::int64_t height, const std::string& file) {
  const std::string size = SizeText(width, height);
  if (width < 1 || height < 1) {
    throw TextureError(file, "the image size " + size + " is empty or negative");
  }
  if (width > kMaxTextureSide || height > kMaxTextureSide ||
      width * height > kMaxTexturePixels) {
    throw TextureError(file, "the image is " + size + " pixels, larger than the " +
                                 std::to_string(kMaxTextureSide) +
                                 " pixels a side and 268435456 pixels in all that texcube accepts");
  }
}

}  // namespace texcube
