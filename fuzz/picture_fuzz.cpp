// libFuzzer entry point for the whole picture path, bytes in and texture
// image out, exactly as a file the viewer reads (by content: BMP, TGA and
// Radiance HDR through our decoders, PNG through libpng, JPEG through
// TurboJPEG, WebP through libwebp, GIF through giflib, TIFF through libtiff,
// OpenEXR through its library, DDS and KTX through our readers): any input
// must give an RGB or RGBA image of the size it states, with float values
// of the texels' size when it keeps them, or be refused with TextureError.
// GPU blocks must decode to such an image or be refused, and a cube map's
// six faces be such images.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_size_limit.h"
#include "texture/block_decode.h"
#include "texture/picture_reader.h"
#include "texture/texture_error.h"

namespace {

bool ClaimsTooLarge(const std::uint8_t* data, std::size_t size) {
  try {
    const texcube::PictureFormat* format = texcube::SniffPictureFormat(data, size);
    if (format != nullptr && format->read_size != nullptr) {
      const texcube::PictureSize s = format->read_size(data, size, "fuzz");
      return texcube::fuzz::TooLargeToFuzz(s.width, s.height);
    }
  } catch (const texcube::TextureError&) {
  }
  return false;
}

// An image must hold channels bytes for every pixel of a size of at least 1 x 1.
void CheckWhole(int width, int height, std::size_t bytes, std::size_t channels) {
  if (width < 1 || height < 1 || bytes != channels * static_cast<std::size_t>(width) * height) {
    std::abort();
  }
}

// An image's texels, or its blocks decoded, or each of its six faces.
void CheckImage(const texcube::TextureImage& image) {
  if (image.channels != 3 && image.channels != 4) std::abort();
  if (!image.cube_faces.empty()) {
    if (image.cube_faces.size() != 6 || !image.texels.empty()) std::abort();
    for (const texcube::TextureImage& face : image.cube_faces) CheckImage(face);
    return;
  }
  if (image.blocks) {
    if (!image.texels.empty() || image.blocks->levels.empty()) std::abort();
    try {
      CheckImage(texcube::DecodeBlocks(image, "fuzz"));
    } catch (const texcube::TextureError&) {
    }
    return;
  }
  CheckWhole(image.width, image.height, image.texels.size(), static_cast<std::size_t>(image.channels));
  if (image.hdr != nullptr && image.hdr->size() != image.texels.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (ClaimsTooLarge(data, size)) return 0;
  try {
    CheckImage(texcube::DecodePicture(data, size, "fuzz"));
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
