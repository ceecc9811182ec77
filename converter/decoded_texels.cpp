/*
 * Decodes the GPU blocks of each cube face, then those of the picture itself.
 */
#include "converter/decoded_texels.h"

#include "texture/block_decode.h"

namespace texcube {

TextureImage WithTexels(TextureImage image, const std::string& file) {
  for (TextureImage& face : image.cube_faces) face = DecodeBlocks(face, file);
  return DecodeBlocks(image, file);
}

}  // namespace texcube
