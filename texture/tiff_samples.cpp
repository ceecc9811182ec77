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

// The same from 16-bit samples, before either is cut to 8 bits: at low
// alpha the cut colour keeps only a few levels, and the straight colour
// made from it strays by as much as a tenth of the scale.
std::uint8_t Straight16(const std::uint8_t* colour, const std::uint8_t* alpha) {
  std::uint16_t c;
  std::uint16_t a;
  std::memcpy(&c, colour, sizeof c);
  std::memcpy(&a, alpha, sizeof a);
  if (a == 0) return 0;
  return static_cast<std::uint8_t>(std::min(255u, (255u * c + a / 2u) / a));
}

// Inks to light without a colour profile, as print files are shown on a
// screen by the plain rule: each colour is what its ink and the black
// leave, (255 - ink) * (255 - black) / 255, rounded.
void Cmyk(const std::uint8_t* inks, std::uint8_t* rgb) {
  const unsigned left = 255u - inks[3];
  for (std::size_t c = 0; c < 3; ++c) rgb[c] = static_cast<std::uint8_t>(left - (inks[c] * left + 127u) / 255u);
}

}  // namespace

SampleRows::SampleRows(const SampleLayout& layout) : layout_(layout) {}

void SampleRows::Convert(const std::uint8_t* src, std::size_t count, std::uint8_t* dst) {
  const std::size_t samples = count * static_cast<std::size_t>(layout_.samples);
  if (layout_.is_texels()) {
    std::memcpy(dst, src, samples);
    return;
  }
  if (layout_.bits == 8) return FromEightBit(src, count, dst, layout_.premultiplied);
  eight_bit_.resize(samples);
  if (layout_.bits == 16) {
    const auto per_pixel = static_cast<std::size_t>(layout_.samples);
    for (std::size_t x = 0; x < count; ++x) {
      const std::uint8_t* pixel = src + 2 * per_pixel * x;
      for (std::size_t s = 0; s < per_pixel; ++s) eight_bit_[x * per_pixel + s] = Cut(pixel, s);
    }
    return FromEightBit(eight_bit_.data(), count, dst, StraightAfterCut());
  }
  // Below 8 bits there is one sample a pixel, the first in the high bits.
  const auto bits = static_cast<unsigned>(layout_.bits);
  const unsigned mask = (1u << bits) - 1u;
  for (std::size_t k = 0; k < samples; ++k) {
    const std::size_t bit = k * bits;
    eight_bit_[k] = static_cast<std::uint8_t>((src[bit / 8] >> (8 - bits - bit % 8)) & mask);
  }
  FromEightBit(eight_bit_.data(), count, dst, layout_.premultiplied);
}

void SampleRows::ConvertPlanes(const std::vector<const std::uint8_t*>& planes, std::size_t count,
                               std::uint8_t* dst) {
  const auto samples = static_cast<std::size_t>(layout_.samples);
  eight_bit_.resize(count * samples);
  if (layout_.bits == 8) {
    for (std::size_t s = 0; s < samples; ++s) {
      for (std::size_t x = 0; x < count; ++x) eight_bit_[x * samples + s] = planes[s][x];
    }
    return FromEightBit(eight_bit_.data(), count, dst, layout_.premultiplied);
  }
  pixel_.resize(2 * samples);
  for (std::size_t x = 0; x < count; ++x) {
    for (std::size_t s = 0; s < samples; ++s) std::memcpy(&pixel_[2 * s], planes[s] + 2 * x, 2);
    for (std::size_t s = 0; s < samples; ++s) eight_bit_[x * samples + s] = Cut(pixel_.data(), s);
  }
  FromEightBit(eight_bit_.data(), count, dst, StraightAfterCut());
}

bool SampleRows::StraightAfterCut() const {
  // White-is-zero grey is turned round after the cut, so it is made
  // straight then, at 8 bits.
  return layout_.premultiplied && layout_.colour == Colour::kWhiteIsZero;
}

std::uint8_t SampleRows::Cut(const std::uint8_t* pixel, std::size_t s) const {
  const auto alpha = static_cast<std::size_t>(layout_.colour_samples());
  if (layout_.premultiplied && !StraightAfterCut() && s < alpha) return Straight16(pixel + 2 * s, pixel + 2 * alpha);
  return HighByte(pixel + 2 * s);
}

void SampleRows::FromEightBit(const std::uint8_t* in, std::size_t count, std::uint8_t* dst,
                              bool premultiplied) const {
  const auto samples = static_cast<std::size_t>(layout_.samples);
  const auto colour = static_cast<std::size_t>(layout_.colour_samples());
  // Grey of fewer than 8 bits is spread over 0..255.
  const unsigned full = layout_.bits < 8 ? (1u << layout_.bits) - 1u : 255u;
  for (std::size_t x = 0; x < count; ++x, in += samples) {
    const std::uint8_t alpha = layout_.alpha ? in[colour] : 255;
    switch (layout_.colour) {
      case Colour::kRgb:
        for (std::size_t c = 0; c < 3; ++c) dst[c] = premultiplied ? Straight(in[c], alpha) : in[c];
        break;
      case Colour::kPalette:
        std::memcpy(dst, &layout_.palette[3 * std::size_t{in[0]}], 3);
        break;
      case Colour::kCmyk: {
        std::uint8_t inks[4];
        for (std::size_t c = 0; c < 4; ++c) inks[c] = premultiplied ? Straight(in[c], alpha) : in[c];
        Cmyk(inks, dst);
        break;
      }
      case Colour::kBlackIsZero:
      case Colour::kWhiteIsZero: {
        auto grey = static_cast<std::uint8_t>(in[0] * 255u / full);
        if (layout_.colour == Colour::kWhiteIsZero) grey = static_cast<std::uint8_t>(255 - grey);
        if (premultiplied) grey = Straight(grey, alpha);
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
