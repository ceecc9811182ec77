#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace texcube::tiff {

// How a TIFF picture's pixels are made, from its tags, and the turning of
// its samples into texels: grey (black or white at 0), a palette, RGB, or
// CMYK inks;
// each with alpha in its first extra sample when that is marked as alpha
// (associated, that is premultiplied, or not).
enum class Colour { kBlackIsZero, kWhiteIsZero, kPalette, kRgb, kCmyk };

struct SampleLayout {
  Colour colour = Colour::kRgb;
  int bits = 8;               // a sample: 1, 2, 4 or 8 for grey and palette; 8 or 16 for all
  int samples = 3;            // a pixel, extra samples included
  bool alpha = false;         // the sample after the colour ones is alpha
  bool premultiplied = false;
  bool separate_planes = false;
  std::vector<std::uint8_t> palette;  // R, G, B for each index the depth can address

  int colour_samples() const {
    if (colour == Colour::kCmyk) return 4;
    return colour == Colour::kRgb ? 3 : 1;
  }
  int channels() const { return alpha ? 4 : 3; }
  // 8-bit RGB or RGBA with straight alpha, pixel after pixel: the texels
  // themselves, copied as they are.
  bool is_texels() const {
    return bits == 8 && colour == Colour::kRgb && !separate_planes && !premultiplied &&
           samples == channels();
  }
};

// Row by row from the samples as libtiff gives them (each row starting on a
// whole byte; 16-bit samples in the machine's order) to texels.
class SampleRows {
 public:
  explicit SampleRows(const SampleLayout& layout);

  // count pixels from one plane of all samples (contiguous) to dst.
  void Convert(const std::uint8_t* src, std::size_t count, std::uint8_t* dst);

  // count pixels from planes[k] holding sample k alone (8 or 16 bits).
  void ConvertPlanes(const std::vector<const std::uint8_t*>& planes, std::size_t count, std::uint8_t* dst);

 private:
  // premultiplied: the colour samples are still to be made straight.
  void FromEightBit(const std::uint8_t* samples, std::size_t count, std::uint8_t* dst, bool premultiplied) const;
  // Sample s of a pixel of 16-bit samples cut to 8 bits, made straight on
  // the way when it is premultiplied colour (see StraightAfterCut).
  std::uint8_t Cut(const std::uint8_t* pixel, std::size_t s) const;
  bool StraightAfterCut() const;

  SampleLayout layout_;
  std::vector<std::uint8_t> eight_bit_;  // one row's samples cut or spread to 8 bits
  std::vector<std::uint8_t> pixel_;      // one pixel's 16-bit samples from their planes
};

}  // namespace texcube::tiff
