#pragma once

#include <string>

#include "texture/gpu_surface.h"
#include "texture/ktx_header.h"

namespace texcube::ktx {

// The surface a KTX header's GL fields name. Uncompressed: glFormat RED,
// RG, RGB, RGBA, BGR, BGRA, LUMINANCE or LUMINANCE_ALPHA with glType
// UNSIGNED_BYTE, HALF_FLOAT or FLOAT. Compressed (glType 0): by
// glInternalFormat, the S3TC DXT1 (RGB and RGBA), DXT3 and DXT5 formats
// and their sRGB forms, RGTC1 and RGTC2 (and signed), and BPTC. Throws
// TextureError naming file for any other.
SurfaceFormat GlSurface(const Header& header, const std::string& file);

}  // namespace texcube::ktx
