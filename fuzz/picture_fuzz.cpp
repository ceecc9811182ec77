// libFuzzer entry point for the whole picture path, bytes in and texture
// image out, exactly as a file the viewer reads (by content: BMP, TGA and
// Radiance HDR through our decoders, PNG through libpng, JPEG through
// TurboJPEG, WebP through libwebp, GIF through giflib, TIFF through libtiff,
// OpenEXR through its library): any input must give an RGB or RGBA image of
// the size it states, with float values of the texels' size when it keeps
// them, or be refused with TextureError. A PNG also goes through the decoder that keeps alpha (the
// window icon's), under the same rule.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_size_limit.h"
#include "texture/picture_reader.h"
#include "texture/png_decoder.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (ClaimsTooLarge(data, size)) return 0;
  try {
    const texcube::TextureImage image = texcube::DecodePicture(data, size, "fuzz");
    if (image.channels != 3 && image.channels != 4) std::abort();
    CheckWhole(image.width, image.height, image.texels.size(), static_cast<std::size_t>(image.channels));
    if (image.hdr != nullptr && image.hdr->size() != image.texels.size()) std::abort();
  } catch (const texcube::TextureError&) {
  }
  if (!texcube::LooksLikePng(data, size)) return 0;
  try {
    const texcube::RgbaImage image = texcube::DecodePngWithAlpha(data, size, "fuzz");
    CheckWhole(image.width, image.height, image.rgba.size(), 4);
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
