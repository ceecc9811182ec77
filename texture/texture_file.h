#pragma once

#include <cstdint>
#include <string>

#include "image/texture_image.h"

namespace texcube {

// The largest picture file read into memory: a 32-bit BMP of the largest
// accepted size with room for its headers, far more than any PNG, JPEG or
// WebP of that size needs.
constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{3} << 29;  // 1.5 GiB

// The texture image for the file at path, read the way the viewer reads it:
// a name ending in QVX (any case) by the QVX reader, anything else as a
// picture by its content. Throws TextureError naming path with the reason in
// plain words, also when memory runs out.
TextureImage ReadTextureFile(const std::string& path);

}  // namespace texcube
