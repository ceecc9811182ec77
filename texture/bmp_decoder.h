#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// True when the bytes start like a BMP file ("BM"), whatever the file's name.
bool LooksLikeBmp(const std::uint8_t* data, std::size_t size);

// The size in the headers. They are parsed whole on the way, so this refuses
// what DecodeBmp refuses from the headers alone, a size over the texture
// limits included.
PictureSize ReadBmpSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// Decodes a whole BMP file held in memory: 1, 2, 4 and 8-bit palettes,
// RLE4, RLE8 and OS/2 RLE24, 16 and 32-bit pixels with or without bit
// fields, 24-bit, top-down files, OS/2 1.x and 2.x and Windows V3 to V5
// headers. Throws TextureError naming `file` for anything else, for sizes
// over the texture limits and for data that cannot hold the picture. Safe
// on any input: it never reads outside [data, data + size).
TextureImage DecodeBmp(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
