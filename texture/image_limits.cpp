#include "texture/image_limits.h"

#include "texture/texture_error.h"

namespace texcube {

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

void CheckTextureSize(std::int64_t width, std::int64_t height, const std::string& file) {
  const std::string size = "the image is " + SizeText(width, height) + " pixels";
  if (width < 1 || height < 1) {
    throw TextureError(file, "the image size " + SizeText(width, height) + " is empty or negative");
  }
  // Name the limit that was passed: a side, or (both sides within) the total.
  const std::string side = " is over the " + std::to_string(kMaxTextureSide) +
                           " pixels a side that texcube accepts";
  if (width > kMaxTextureSide) throw TextureError(file, size + ": its width" + side);
  if (height > kMaxTextureSide) throw TextureError(file, size + ": its height" + side);
  if (width * height > kMaxTexturePixels) {
    throw TextureError(file, size + ", " + std::to_string(width * height) + " in all: over the " +
                                 std::to_string(kMaxTexturePixels) +
                                 " pixels in all that texcube accepts");
  }
}

}  // namespace texcube
