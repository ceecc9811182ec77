#pragma once

#include <string>

#include "texture/dds_header.h"
#include "texture/gpu_surface.h"

namespace texcube::dds {

// The surface a header without the DX10 extension names: blocks by FourCC
// (DXT1-DXT5, ATI1, BC4U, BC4S, ATI2, BC5U, BC5S), halves and floats by
// their Direct3D numbers as FourCC (111, 113, 114, 116), RGB(A) by masks
// (of bytes, or of other widths packed in 16, 24 or 32 bits: R5G6B5,
// A1R5G5B5, A4R4G4B4, A2B10G10R10), luminance of 8 bits (16 with alpha).
// DXT2 and DXT4 store premultiplied colour; it is shown as stored. Throws
// TextureError naming file for any other.
SurfaceFormat LegacySurface(const Header& header, const std::string& file);

}  // namespace texcube::dds
