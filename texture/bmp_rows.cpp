/*
 * Expands uncompressed BMP rows into RGB bytes, bottom row first. ForEachRow pairs each stored row
 * with its output row, and each decoder supplies the loop that converts the pixels of one row. The
 * row loops check no bounds, so the caller must first compare the size of the data with
 * UncompressedSize.
 */
#include "texture/bmp_rows.h"

#include <cstring>

#include "texture/bmp_channel.h"

namespace texcube::bmp {
namespace {

// Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
// 32 = 4 words, so 16 bytes.
std::uint64_t RowStride(const Header& h) {
  return (static_cast<std::uint64_t>(h.width) * static_cast<unsigned>(h.bits_per_pixel) + 31) / 32 * 4;
}

// Calls row(src, dst) for every stored row with the output row it belongs
// to; BMP rows are bottom-up already, so only top-down files reverse.
template <typename RowFn>
void ForEachRow(const Header& h, ByteSpan pixels, std::uint8_t* out, RowFn row) {
  const std::uint64_t stride = RowStride(h);
  const std::uint64_t out_stride = 3 * static_cast<std::uint64_t>(h.width);
  for (std::int64_t r = 0; r < h.height; ++r) {
    // In a top-down file of 4 rows, stored row 0 goes to output row 3.
    const std::int64_t out_row = h.top_down ? h.height - 1 - r : r;
    row(pixels.data + static_cast<std::uint64_t>(r) * stride,
        out + static_cast<std::uint64_t>(out_row) * out_stride);
  }
}

// Pixels packed most significant bits first, 8 / Bits to a byte.
template <int Bits>
void IndexedRows(const Header& h, const Palette& palette, ByteSpan pixels, std::uint8_t* out) {
  constexpr int kPerByte = 8 / Bits;
  constexpr unsigned kIndexMask = (1u << Bits) - 1;
  const std::int64_t width = h.width;
  const std::uint8_t* colours = palette.rgb.data();
  ForEachRow(h, pixels, out, [=](const std::uint8_t* src, std::uint8_t* dst) {
    for (std::int64_t x = 0; x < width; ++x) {
      // The leftmost pixel sits in the high bits: at 4 bits a pixel, x = 0 shifts by 8 - 4 * 1 = 4
      // and x = 1 by 0.
      const unsigned shift = 8 - Bits * static_cast<unsigned>(x % kPerByte + 1);
      const unsigned index = (src[x / kPerByte] >> shift) & kIndexMask;
      std::memcpy(dst + 3 * x, colours + 3 * index, 3);
    }
  });
}

template <int Bytes>
std::uint32_t ReadPixel(const std::uint8_t* p) {
  if constexpr (Bytes == 2) {
    return ReadU16(p);
  } else {
    return ReadU32(p);
  }
}

template <int Bytes>
void BitFieldRows(const Header& h, ByteSpan pixels, std::uint8_t* out) {
  // Built once per picture, since a Channel may fill a table of up to 4096 entries; the lambda
  // below borrows them by reference instead of copying the tables.
  const Channel red(h.masks[0]);
  const Channel green(h.masks[1]);
  const Channel blue(h.masks[2]);
  const std::int64_t width = h.width;
  ForEachRow(h, pixels, out, [&](const std::uint8_t* src, std::uint8_t* dst) {
    for (std::int64_t x = 0; x < width; ++x, src += Bytes, dst += 3) {
      const std::uint32_t p = ReadPixel<Bytes>(src);
      dst[0] = red(p);
      dst[1] = green(p);
      dst[2] = blue(p);
    }
  });
}

}  // namespace

std::uint64_t UncompressedSize(const Header& h) {
  // Whole bytes without the padding: a 5x2 picture of 24 bits needs 16 + 15 = 31 bytes, not 32.
  const std::uint64_t last_row =
      (static_cast<std::uint64_t>(h.width) * static_cast<unsigned>(h.bits_per_pixel) + 7) / 8;
  return RowStride(h) * static_cast<std::uint64_t>(h.height - 1) + last_row;
}

void DecodeIndexedRows(const Header& h, const Palette& palette, ByteSpan pixels, std::uint8_t* out) {
  switch (h.bits_per_pixel) {
    case 1: return IndexedRows<1>(h, palette, pixels, out);
    case 2: return IndexedRows<2>(h, palette, pixels, out);
    case 4: return IndexedRows<4>(h, palette, pixels, out);
    // Only 8 is left here: the header parser gives Indexed to depths 1, 2, 4 and 8 alone.
    default: return IndexedRows<8>(h, palette, pixels, out);
  }
}

void DecodeBgrRows(const Header& h, ByteSpan pixels, std::uint8_t* out) {
  const std::int64_t width = h.width;
  ForEachRow(h, pixels, out, [=](const std::uint8_t* src, std::uint8_t* dst) {
    for (std::int64_t x = 0; x < width; ++x, src += 3, dst += 3) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
    }
  });
}

void DecodeBitFieldRows(const Header& h, ByteSpan pixels, std::uint8_t* out) {
  if (h.bits_per_pixel == 16) {
    BitFieldRows<2>(h, pixels, out);
  } else {
    BitFieldRows<4>(h, pixels, out);
  }
}

}  // namespace texcube::bmp
