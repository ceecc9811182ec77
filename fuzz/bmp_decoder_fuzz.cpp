// libFuzzer entry point for the BMP decoder: any input must decode or be
// refused with TextureError, never crash or touch memory outside the input.
#include <cstdint>
#include <cstdlib>

#include "texture/bmp_decoder.h"
#include "texture/bmp_header.h"
#include "texture/texture_error.h"

namespace {
// RLE files a few bytes long may claim pictures of up to 2^28 pixels; those
// decode through the same code as small ones but cost a 768 MiB zero fill per
// run, so the fuzzer skips them and spends its time on the parsing.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const texcube::bmp::Header header = texcube::bmp::ParseHeader(data, size, "fuzz.bmp");
    if (header.width * header.height > kLargestFuzzedPicture) return 0;
    const texcube::TextureImage image = texcube::DecodeBmp(data, size, "fuzz.bmp");
    if (image.rgb.size() != 3 * static_cast<std::size_t>(image.width) *
                                static_cast<std::size_t>(image.height)) {
      std::abort();
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
