// libFuzzer entry point for the DDS and KTX readers alone, and the block
// decoding after them, so that a run spends its time there rather than in
// the format libraries: any input must give an image of whole texels,
// blocks that decode to one (or refuse to), or six faces that are such
// images, or be refused with TextureError.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "fuzz/image_check.h"
#include "texture/dds_decoder.h"
#include "texture/ktx_decoder.h"
#include "texture/texture_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto decode : {texcube::DecodeDds, texcube::DecodeKtx}) {
    try {
      texcube::fuzz::CheckImage(decode(data, size, "fuzz"));
    } catch (const texcube::TextureError&) {
    }
  }
  return 0;
}
