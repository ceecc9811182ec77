/*
 * Converts TGA pixels of each kind to RGB or RGBA texels. The constructor settles the channel
 * count and, for a colour-mapped picture, expands the map into a table of finished texels. Convert
 * then only copies from that table, or reorders or spreads the bytes of the pixels themselves.
 */
#include "texture/tga_pixels.h"

#include <cstring>

namespace texcube::tga {
namespace {

// 5 bits to 8 as v * 255 / 31 with the quotient truncated, the scale other
// readers of TGA use, so that a 16-bit picture looks the same everywhere.
constexpr std::uint8_t Five(unsigned v) { return static_cast<std::uint8_t>((v & 31u) * 255u / 31u); }

// One true-colour pixel of bits (15, 16, 24 or 32) at src.
void ColourTexel(const std::uint8_t* src, std::uint8_t bits, int channels, std::uint8_t* dst) {
  if (bits <= 16) {
    const unsigned v = src[0] | (src[1] << 8u);
    // Five keeps the low five bits, so the top bit never leaks into red: 0xFC00 gives 63, cut to
    // 31, then 255.
    dst[0] = Five(v >> 10);
    dst[1] = Five(v >> 5);
    dst[2] = Five(v);
    if (channels == 4) dst[3] = (v & 0x8000u) != 0 ? 255 : 0;
    return;
  }
  dst[0] = src[2];
  dst[1] = src[1];
  dst[2] = src[0];
  if (channels == 4) dst[3] = src[3];
}

template <int kChannels>
void BgrRow(const std::uint8_t* src, std::size_t count, std::uint8_t* dst) {
  // Source and destination move by the same step, so this cannot serve 32-bit pixels whose alpha
  // is dropped.
  constexpr int kBytes = kChannels;  // 24-bit pixels give RGB, 32-bit RGBA
  for (std::size_t x = 0; x < count; ++x, src += kBytes, dst += kChannels) {
    dst[0] = src[2];
    dst[1] = src[1];
    dst[2] = src[0];
    if constexpr (kChannels == 4) dst[3] = src[3];
  }
}

}  // namespace

PixelRows::PixelRows(const Header& h, const std::uint8_t* map)
    : channels_(h.has_alpha() ? 4 : 3), pixel_bits_(h.pixel_bits), kind_(h.kind()) {
  if (kind_ != Kind::kColourMapped) return;
  // The table covers every index a pixel can hold, 256 or 65536, so Convert needs no range check.
  // Entries the map does not fill stay zero.
  const std::size_t indices = std::size_t{1} << h.pixel_bits;
  map_.assign(indices * static_cast<std::size_t>(channels_), 0);
  const std::size_t entry_bytes = h.map_entry_bytes();
  // Entries past the last possible index are ignored: with 8-bit pixels, a map of 10 entries from
  // index 250 fills 250 to 255 and leaves four unused.
  for (std::size_t k = 0; k < h.map_length && h.map_first + k < indices; ++k) {
    ColourTexel(map + k * entry_bytes, h.map_entry_bits, channels_,
                &map_[(h.map_first + k) * static_cast<std::size_t>(channels_)]);
  }
}

void PixelRows::Convert(const std::uint8_t* src, std::size_t count, std::uint8_t* dst) const {
  const auto channels = static_cast<std::size_t>(channels_);
  switch (kind_) {
    case Kind::kColourMapped:
      for (std::size_t x = 0; x < count; ++x) {
        const std::size_t index = pixel_bits_ == 8 ? src[x] : src[2 * x] | (src[2 * x + 1] << 8u);
        std::memcpy(dst + channels * x, &map_[channels * index], channels);
      }
      return;
    case Kind::kGrey:
      for (std::size_t x = 0; x < count; ++x, dst += channels) {
        const std::uint8_t* pixel = src + (pixel_bits_ / 8u) * x;
        dst[0] = dst[1] = dst[2] = pixel[0];
        if (channels == 4) dst[3] = pixel[1];
      }
      return;
    case Kind::kTrueColour:
      if (pixel_bits_ == 24) return BgrRow<3>(src, count, dst);
      // 32-bit pixels without alpha go to the loop below, which reads four bytes and writes three.
      if (pixel_bits_ == 32 && channels == 4) return BgrRow<4>(src, count, dst);
      for (std::size_t x = 0; x < count; ++x) {
        ColourTexel(src + (pixel_bits_ + 7u) / 8u * x, pixel_bits_, channels_, dst + channels * x);
      }
      return;
  }
}

}  // namespace texcube::tga
