#pragma once

#include <cstdint>

#include "texture/bmp_bytes.h"
#include "texture/bmp_header.h"
#include "texture/bmp_palette.h"

namespace texcube::bmp {

// Uncompressed pixel data: rows padded to a multiple of 4 bytes, stored
// bottom row first unless the header says top-down.

// The bytes the rows occupy. The last row's padding may be missing: some
// writers leave it off and no pixel lives there.
std::uint64_t UncompressedSize(const Header& header);

// Each writes all rows into `out` (3 * width * height bytes, bottom row
// first). `pixels` must hold at least UncompressedSize(header) bytes.
void DecodeIndexedRows(const Header& header, const Palette& palette, ByteSpan pixels,
                       std::uint8_t* out);
void DecodeBgrRows(const Header& header, ByteSpan pixels, std::uint8_t* out);
void DecodeBitFieldRows(const Header& header, ByteSpan pixels, std::uint8_t* out);

}  // namespace texcube::bmp
