#include "image/tone_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "image/core_bands.h"

namespace texcube {
namespace {

// For each byte k below 255, the least linear value that shows as more
// than k: where the sRGB curve crosses k + 0.5 (in 1/255). Counting the
// thresholds a value reaches is the curve rounded exactly, without a pow a
// sample. The thresholds are worked out in double and rounded up to float,
// so a float value compares the way its exact curve value would.
std::array<float, 255> SrgbThresholds() {
  std::array<float, 255> thresholds{};
  for (int k = 0; k < 255; ++k) {
    const double c = (k + 0.5) / 255.0;
    const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    float t = static_cast<float>(linear);
    if (static_cast<double>(t) < linear) t = std::nextafter(t, 1.0f);
    thresholds[k] = t;
  }
  return thresholds;
}

std::uint8_t CurvedByte(const std::array<float, 255>& thresholds, float value) {
  // NaN compares false everywhere, which upper_bound would read as past
  // every threshold.
  if (!(value > 0.0f)) return 0;
  const auto reached = std::upper_bound(thresholds.begin(), thresholds.end(), value);
  return static_cast<std::uint8_t>(reached - thresholds.begin());
}

// The same count of thresholds reached, without a search (a branch a step
// that no predictor guesses): the positive floats below 1 fall into classes
// by their top 16 bits (the exponent and 7 bits of mantissa), and no class
// holds more than one threshold (the test of every class's edges shows it).
// A value starts from the byte of its class's least value and passes that
// threshold or not, exactly as the search would. 1 and over (infinity too)
// are one more class, of 255 and a threshold never passed; 0 and below
// (NaN too) go to the class of 0, whose threshold they do not pass.
constexpr std::uint32_t kFirstBitsOfOne = 0x3F80;

class CurveClasses {
 public:
  explicit CurveClasses(const std::array<float, 255>& thresholds) {
    std::copy(thresholds.begin(), thresholds.end(), thresholds_.begin());
    // NaN: no value passes it.
    thresholds_[255] = std::numeric_limits<float>::quiet_NaN();
    for (std::uint32_t c = 0; c < kFirstBitsOfOne; ++c) {
      const std::uint32_t bits = c << 16;
      float least;
      std::memcpy(&least, &bits, sizeof least);
      start_[c] = CurvedByte(thresholds, least);
    }
    start_[kFirstBitsOfOne] = 255;
  }

  // Without branches: which way a value goes is anyone's guess.
  std::uint8_t Byte(float value) const {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = value > 0.0f ? bits : 0;
    const unsigned k = start_[std::min(bits >> 16, kFirstBitsOfOne)];
    return static_cast<std::uint8_t>(k + (value >= thresholds_[k] ? 1 : 0));
  }

 private:
  std::array<float, 256> thresholds_{};
  std::array<std::uint8_t, kFirstBitsOfOne + 1> start_{};
};

std::uint8_t LinearByte(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

}  // namespace

void ToneMapRun(const float* values, std::size_t count, int channels, int exposure,
                std::uint8_t* texels) {
  static const std::array<float, 255> thresholds = SrgbThresholds();
  static const CurveClasses curve(thresholds);
  // A power of two scales a float exactly (short of overflow, which
  // clamps to white anyway).
  const float scale = std::ldexp(1.0f, exposure);
  for (std::size_t i = 0; i < count; ++i) {
    const bool alpha = channels == 4 && i % 4 == 3;
    texels[i] = alpha ? LinearByte(values[i]) : curve.Byte(values[i] * scale);
  }
}

void ToneMap(const std::vector<float>& values, int channels, int exposure,
             std::vector<std::uint8_t>& texels) {
  const auto step = static_cast<std::size_t>(channels);
  InCoreBands(static_cast<std::int64_t>(values.size() / step), 0, [&](std::int64_t first, std::int64_t last) {
    const std::size_t at = static_cast<std::size_t>(first) * step;
    ToneMapRun(values.data() + at, static_cast<std::size_t>(last - first) * step, channels, exposure,
               texels.data() + at);
  });
}

std::vector<std::uint8_t> ToneMapped(const std::vector<float>& values, int channels,
                                     int exposure) {
  std::vector<std::uint8_t> texels(values.size());
  ToneMap(values, channels, exposure, texels);
  return texels;
}

}  // namespace texcube
