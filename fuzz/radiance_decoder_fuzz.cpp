// libFuzzer entry point for our Radiance reader: any input must give RGB
// float values of the size it states, with texels beside them, every value
// a finite one of at least 0 (as RGBE can only hold), or be refused with
// TextureError; never crash or touch memory outside the input.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_size_limit.h"
#include "fuzz/image_check.h"
#include "texture/radiance_decoder.h"
#include "texture/texture_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const texcube::PictureSize stated = texcube::ReadRadianceSize(data, size, "fuzz.hdr");
    if (texcube::fuzz::TooLargeToFuzz(stated.width, stated.height)) return 0;
    const texcube::TextureImage image = texcube::DecodeRadiance(data, size, "fuzz.hdr");
    if (image.hdr == nullptr || image.channels != 3) std::abort();
    texcube::fuzz::CheckImage(image);
    for (const float v : *image.hdr) {
      if (!std::isfinite(v) || v < 0.0f) std::abort();
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
