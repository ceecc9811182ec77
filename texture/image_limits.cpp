#include "texture/image_limits.h"

#include <algorithm>
#include <cstddef>

#include "texture/decode_watch.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

constexpr std::size_t kAllocationStep = std::size_t{4} << 20;

}  // namespace

void CheckTextureSize(std::int64_t width, std::int64_t height, const std::string& file) {
  if (width < 1 || height < 1) {
    throw TextureError(file, "the image size " + SizeText(width, height) + " is empty or negative");
  }
  // Name the limit that was passed: a side, or (both sides within) the total.
  const auto over_a_side = [&](const char* which) {
    return TextureError(file, "the image is " + SizeText(width, height) + " pixels: its " + which +
                                  " is over the " + std::to_string(kMaxTextureSide) +
                                  " pixels a side that texcube accepts");
  };
  if (width > kMaxTextureSide) throw over_a_side("width");
  if (height > kMaxTextureSide) throw over_a_side("height");
  if (width * height > kMaxTexturePixels) {
    throw TextureError(file, "the image is " + SizeText(width, height) + " pixels, " +
                                 std::to_string(width * height) + " in all: over the " +
                                 std::to_string(kMaxTexturePixels) +
                                 " pixels in all that texcube accepts");
  }
}

TextureImage NewTextureImage(std::int64_t width, std::int64_t height, int channels,
                             const std::string& file) {
  CheckTextureSize(width, height, file);
  CheckDecodeBudget(static_cast<std::uint64_t>(channels) * static_cast<std::uint64_t>(width) *
                    static_cast<std::uint64_t>(height));
  TextureImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.channels = channels;
  // A step at a time, the watch asked between steps: the first touch of a
  // big picture's pages takes tens of ms (45 for 48 MiB on a virtual
  // machine), which a newer request must not wait for.
  const std::size_t bytes = image.texel_bytes();
  image.texels.reserve(bytes);
  while (image.texels.size() < bytes) {
    StopIfTold();
    image.texels.resize(std::min(bytes, image.texels.size() + kAllocationStep));
  }
  return image;
}

}  // namespace texcube
