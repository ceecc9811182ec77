#pragma once

#include <cstdint>

#include "texture/bmp_bytes.h"
#include "texture/bmp_header.h"
#include "texture/bmp_palette.h"

namespace texcube::bmp {

// Decodes an RLE8, RLE4 or RLE24 stream into `out` (3 * width * height
// bytes, bottom row first), which must arrive all zero: pixels the stream
// skips with a delta, leaves behind an early end of line or never reaches
// stay black. Broken streams are drawn as far as they make sense: runs are
// clipped at the row end, a jump past the last row or the end of the data
// ends the picture. Work is bounded by the stream and output sizes.
void DecodeRle(const Header& header, const Palette& palette, ByteSpan stream, std::uint8_t* out);

}  // namespace texcube::bmp
