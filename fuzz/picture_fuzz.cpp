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
#include "fuzz/image_check.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (ClaimsTooLarge(data, size)) return 0;
  try {
    texcube::fuzz::CheckImage(texcube::DecodePicture(data, size, "fuzz"));
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
