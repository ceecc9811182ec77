#pragma once

#include <cstdlib>

#include "image/texture_image.h"
#include "texture/block_decode.h"
#include "texture/texture_error.h"

namespace texcube::fuzz {

// What any decoded image must be, or the target aborts: RGB or RGBA texels
// of a size of at least 1 x 1, float values of the texels' size when it
// keeps them; GPU blocks that decode to such an image (or refuse to); or six
// cube faces that are such images.
inline void CheckImage(const TextureImage& image) {
  if (image.channels != 3 && image.channels != 4) std::abort();
  if (!image.cube_faces.empty()) {
    if (image.cube_faces.size() != 6 || !image.texels.empty()) std::abort();
    for (const TextureImage& face : image.cube_faces) CheckImage(face);
    return;
  }
  if (image.blocks) {
    if (!image.texels.empty() || image.blocks->levels.empty()) std::abort();
    try {
      CheckImage(DecodeBlocks(image, "fuzz"));
    } catch (const TextureError&) {
    }
    return;
  }
  if (image.width < 1 || image.height < 1 || image.texels.size() != image.texel_bytes()) std::abort();
  if (image.hdr && image.hdr->size() != image.texels.size()) std::abort();
}

}  // namespace texcube::fuzz
