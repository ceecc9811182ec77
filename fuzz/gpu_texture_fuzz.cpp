// libFuzzer entry point for the DDS and KTX readers alone, and the block
// decoding after them, so that a run spends its time there rather than in
// the format libraries: any input must give an image of whole texels,
// blocks that decode to one (or refuse to), or six faces that are such
// images, or be refused with TextureError.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "texture/block_decode.h"
#include "texture/dds_decoder.h"
#include "texture/ktx_decoder.h"
#include "texture/texture_error.h"

namespace {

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
  if (image.width < 1 || image.height < 1 || image.texels.size() != image.texel_bytes()) std::abort();
  if (image.hdr && image.hdr->size() != image.texels.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto decode : {texcube::DecodeDds, texcube::DecodeKtx}) {
    try {
      CheckImage(decode(data, size, "fuzz"));
    } catch (const texcube::TextureError&) {
    }
  }
  return 0;
}
