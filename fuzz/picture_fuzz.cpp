// libFuzzer entry point for the whole picture path, bytes in and texture
// image out, exactly as a file the viewer reads (by content: BMP through our
// decoder, PNG through libpng, JPEG through TurboJPEG, WebP through libwebp):
// any input must give an image of the size it states or be refused with
// TextureError.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_size_limit.h"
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
    const texcube::TextureImage image =
        texcube::DecodePicture(data, size, "fuzz");
    if (image.width < 1 || image.height < 1 ||
        image.rgb.size() != 3 * static_cast<std::size_t>(image.width) * image.height) {
      std::abort();
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
