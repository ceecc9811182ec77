#include "texture/tiff_samples.h"

#include <algorithm>
#include <cstring>

namespace texcube::tiff {
namespace {

// The high byte, as for 16-bit PNG.
std::uint8_t HighByte(const std::uint8_t* sample) {
  std::uint16_t v;
  std::memcpy(&v, sample, sizeof v);
  return static_cast<std::uint8_t>(v >> 8);
}

// Premultiplied colour back to straight: c * 255 / alpha truncated and
// capped; black where alpha is 0, where no colour survives.
std::uint8_t Straight(std::uint8_t c, std::uint8_t alpha) {
  if (alpha == 0) return 0;
  if (alpha == 255) return c;
  return static_cast<std::uint8_t>(std::min(255u, 255u * c / alpha));
}

}  // namespace

SampleRows::SampleRows(const SampleLayout& layout) : layout_(layout) {}

void SampleRows::Convert(const std::uint8_t* src, std::size_t count, std::uint8_t* dst) {
  const std::size_t samples = count * static_cast<std::size_t>(layout_.samples);
  if (layout_.is_texels()) {
    std::memcpy(dst, src, samples);
    return;
  }
  if (layout_.bits == 8) return FromEightBit(src, count, dst);
  eight_bit_.resize(samples);
  if (layout_.bits == 16) {
    for (std::size_t k = 0; k < samples; ++k) eight_bit_[k] = HighByte(src + 2 * k);
  } else {
    // Below 8 bits there is one sample a pixel, the first in the high bits.
    const auto bits = static_cast<unsigned>(layout_.bits);
    const unsigned mask = (1u << bits) - 1u;
    for (std::size_t k = 0; k < samples; ++k) {
      const std::size_t bit = k * bits;
      eight_bit_[k] = static_cast<std::uint8_t>((src[bit / 8] >> (8 - bits - bit % 8)) & mask);
    }
  }
  FromEightBit(eight_bit_.data(), count, dst);
}

void SampleRows::ConvertPlanes(const std::vector<const std::uint8_t*>& planes, std::size_t count,
                               std::uint8_t* dst) {
  const auto samples = static_cast<std::size_t>(layout_.samples);
  eight_bit_.resize(count * samples);
  for (std::size_t s = 0; s < samples; ++s) {
    for (std::size_t x = 0; x < count; ++x) {
      eight_bit_[x * samples + s] = layout_.bits == 16 ? HighByte(planes[s] + 2 * x) : planes[s][x];
    }
  }
  FromEightBit(eight_bit_.data(), count, dst);
}

void SampleRows::FromEightBit(const std::uint8_t* in, std::size_t count, std::uint8_t* dst) const {
  const auto samples = static_cast<std::size_t>(layout_.samples);
  const auto colour = static_cast<std::size_t>(layout_.colour_samples());
  // Grey of fewer than 8 bits is spread over 0..255.
  const unsigned full = layout_.bits < 8 ? (1u << layout_.bits) - 1u : 255u;
  for (std::size_t x = 0; x < count; ++x, in += samples) {
    const std::uint8_t alpha = layout_.alpha ? in[colour] : 255;
    switch (layout_.colour) {
      case Colour::kRgb:
        for (std::size_t c = 0; c < 3; ++c) dst[c] = layout_.premultiplied ? Straight(in[c], alpha) : in[c];
        break;
      case Colour::kPalette:
        std::memcpy(dst, &layout_.palette[3 * std::size_t{in[0]}], 3);
        break;
      case Colour::kBlackIsZero:
      case Colour::kWhiteIsZero: {
        auto grey = static_cast<std::uint8_t>(in[0] * 255u / full);
        if (layout_.colour == Colour::kWhiteIsZero) grey = static_cast<std::uint8_t>(255 - grey);
        if (layout_.premultiplied) grey = Straight(grey, alpha);
        dst[0] = dst[1] = dst[2] = grey;
        break;
      }
    }
    if (layout_.alpha) {
      dst[3] = alpha;
      dst += 4;
    } else {
      dst += 3;
    }
  }
}

}  // namespace texcube::tiff
