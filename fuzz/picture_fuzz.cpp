// libFuzzer entry point for the whole picture path, bytes in and texture
// image out, exactly as a file the viewer reads (by content: BMP through our
// decoder, PNG and JPEG through FLTK's readers): any input must give an image
// of the size it states or be refused with TextureError.
#include <cstdint>
#include <cstdlib>

#include "app/fltk_picture_decoder.h"
#include "texture/bmp_decoder.h"
#include "texture/bmp_header.h"
#include "texture/picture_header.h"
#include "texture/picture_reader.h"
#include "texture/texture_error.h"

namespace {

// A few bytes can claim up to 2^28 pixels; those cost a fill of up to 1 GiB
// per input through the same code as small pictures, so they are skipped.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 20;

std::int64_t StatedPixels(const std::uint8_t* data, std::size_t size) {
  try {
    if (const auto format = texcube::SniffPictureFormat(data, size)) {
      const texcube::PictureSize s = texcube::ReadPictureSize(*format, data, size, "fuzz");
      // PNG sides are 32-bit: keep their product from overflowing.
      if (s.width > kLargestFuzzedPicture || s.height > kLargestFuzzedPicture) {
        return kLargestFuzzedPicture + 1;
      }
      return s.width * s.height;
    }
    if (texcube::LooksLikeBmp(data, size)) {
      const texcube::bmp::Header header = texcube::bmp::ParseHeader(data, size, "fuzz");
      return header.width * header.height;
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (StatedPixels(data, size) > kLargestFuzzedPicture) return 0;
  try {
    const texcube::TextureImage image =
        texcube::DecodePicture(data, size, "fuzz", texcube::FltkPictureDecoder());
    if (image.width < 1 || image.height < 1 ||
        image.rgb.size() != 3 * static_cast<std::size_t>(image.width) * image.height) {
      std::abort();
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
