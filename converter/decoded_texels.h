#pragma once

#include <string>

#include "image/texture_image.h"

namespace texcube {

// The picture with texels to write: GPU blocks, its own and a cube map's
// faces', decoded on the processor (the converter has no GL). Throws
// TextureError naming file for blocks only the GL decodes (BC6H, BC7).
TextureImage WithTexels(TextureImage image, const std::string& file);

}  // namespace texcube
