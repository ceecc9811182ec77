#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// TIFF through libtiff, from the bytes in memory: the first page, in strips
// or tiles, pixel after pixel or in separate planes, with any compression
// libtiff decodes (none, PackBits, LZW, Deflate, JPEG among them). Grey
// (1, 2, 4, 8 or 16 bits, black or white at zero), palette (up to 8 bits)
// and RGB (8 or 16 bits) are read, 16-bit samples cut to their high byte
// as for PNG. A first extra sample marked as alpha makes the image RGBA,
// premultiplied alpha turned back into straight; without one it is RGB.
// The orientation tag is followed (tiff_orientation.h): a picture whose
// file stores it mirrored, upside down or on its side shows upright.
// CMYK inks (8 or 16 bits) are shown by the plain rule, without a colour
// profile. Lab, floating-point samples and the like are refused. libtiff's
// complaints become the reason of a TextureError naming file; nothing is
// printed.

// True when the bytes start with a TIFF header, either byte order.
bool LooksLikeTiff(const std::uint8_t* data, std::size_t size);

// The first page's size as shown: its sides swapped when the orientation
// tag lays its rows on their side.
PictureSize ReadTiffSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The first page, bottom row first, its size checked against the texture
// limits before the image is allocated.
TextureImage DecodeTiff(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
