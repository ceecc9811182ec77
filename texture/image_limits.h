#pragma once

#include <cstdint>
#include <string>

#include "image/size_text.h"
#include "image/texture_image.h"

namespace texcube {

// The largest texture we agree to allocate. 2^28 pixels is 768 MiB of RGB
// (1 GiB of RGBA);
// anything bigger is a broken header or not worth showing on a cube.
constexpr std::int64_t kMaxTextureSide = 32768;
constexpr std::int64_t kMaxTexturePixels = std::int64_t{1} << 28;

// Throws TextureError naming the file and the size when width x height is
// not a usable texture size (zero or negative, or over the limits). Call it
// before allocating anything for the image.
void CheckTextureSize(std::int64_t width, std::int64_t height, const std::string& file);

// A black width x height texture image of channels (3 for RGB, 4 for RGBA)
// for a decoder to fill in, after CheckTextureSize has accepted the size.
TextureImage NewTextureImage(std::int64_t width, std::int64_t height, int channels,
                             const std::string& file);

}  // namespace texcube
