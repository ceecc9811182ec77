#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// TGA by our own reader, from the bytes in memory: colour-mapped (8- or
// 16-bit indices into 15-, 16-, 24- or 32-bit entries), true colour of 15,
// 16, 24 or 32 bits, grey of 8 bits (16 with alpha), each uncompressed or
// in run-length packets, rows from the bottom or the top, pixels left to
// right or right to left. 5-bit channels are scaled to 8 bits. Alpha (a
// 32-bit pixel's fourth byte, a 16-bit pixel's top bit, 16-bit grey's
// second byte) is kept, giving an RGBA image, when the header's count of
// alpha bits says it is there; otherwise the image is RGB. The image ID,
// the origin on the screen and anything after the pixels (a developer or
// extension area, the footer) change nothing.

// True when the first 18 bytes are a TGA header this reader takes. TGA has
// no signature, so this is sniffed after every format that has one.
bool LooksLikeTga(const std::uint8_t* data, std::size_t size);

// The size in the header.
PictureSize ReadTgaSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, bottom row first. Before the image is allocated the
// size is checked against the texture limits and against the file: an
// uncompressed picture must hold all its pixels, and run-length packets at
// least the bytes that could stand for them (128 pixels a packet). Throws
// TextureError naming file when the header is not one we read or the file
// ends before the picture does.
TextureImage DecodeTga(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
