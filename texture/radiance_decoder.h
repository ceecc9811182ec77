#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// Radiance pictures (.hdr) by our own reader, from the bytes in memory:
// RGBE pixels (FORMAT=32-bit_rle_rgbe, or no FORMAT line) in any of the
// eight orientations, scanlines run-length coded or flat. The values are
// kept as RGB floats (TextureImage::hdr), the texels show them at exposure
// 0. CIE XYZ pixels and the old form's repeat pixels are refused.

// True for the first line "#?RADIANCE" or "#?RGBE".
bool LooksLikeRadiance(const std::uint8_t* data, std::size_t size);

// The size of the resolution line.
PictureSize ReadRadianceSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, bottom row first. Before the values are allocated the
// size is checked against the texture limits and against the file, which
// must hold at least the fewest bytes its scanlines can take. Throws
// TextureError naming file when the header is not one we read, a scanline
// is broken or the file ends before the picture does; rows are reported to
// the decode watch.
TextureImage DecodeRadiance(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
