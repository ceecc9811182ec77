// libFuzzer entry point for the BMP decoder: any input must decode or be
// refused with TextureError, never crash or touch memory outside the input.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_size_limit.h"
#include "texture/bmp_decoder.h"
#include "texture/bmp_header.h"
#include "texture/texture_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const texcube::bmp::Header header = texcube::bmp::ParseHeader(data, size, "fuzz.bmp");
    if (texcube::fuzz::TooLargeToFuzz(header.width, header.height)) return 0;
    const texcube::TextureImage image = texcube::DecodeBmp(data, size, "fuzz.bmp");
    if (image.texels.size() != 3 * static_cast<std::size_t>(image.width) *
                                static_cast<std::size_t>(image.height)) {
      std::abort();
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
