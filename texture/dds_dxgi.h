#pragma once

#include <cstdint>
#include <optional>

#include "texture/gpu_surface.h"

namespace texcube::dds {

// The surface a DX10 header's DXGI format names, for the formats we read:
// 8-bit RGBA, BGRA and BGRX (and their sRGB and typeless forms), R8, R8G8,
// RGBA of halves and of floats, RGB floats, one half or float; BC1-BC7,
// BC4 and BC5 signed, BC6H signed and unsigned. Nothing for any other.
std::optional<SurfaceFormat> DxgiSurface(std::uint32_t dxgi_format);

}  // namespace texcube::dds
