#include "image/tone_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

std::uint8_t LinearByte(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

}  // namespace

void ToneMap(const std::vector<float>& values, int channels, int exposure,
             std::vector<std::uint8_t>& texels) {
  static const std::array<float, 255> thresholds = SrgbThresholds();
  // A power of two scales a float exactly (short of overflow, which
  // clamps to white anyway).
  const float scale = std::ldexp(1.0f, exposure);
  const std::int64_t count = static_cast<std::int64_t>(values.size());
  InCoreBands(count / channels, 0, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t i = first * channels; i < last * channels; ++i) {
      const bool alpha = channels == 4 && i % 4 == 3;
      texels[i] = alpha ? LinearByte(values[i]) : CurvedByte(thresholds, values[i] * scale);
    }
  });
}

std::vector<std::uint8_t> ToneMapped(const std::vector<float>& values, int channels,
                                     int exposure) {
  std::vector<std::uint8_t> texels(values.size());
  ToneMap(values, channels, exposure, texels);
  return texels;
}

}  // namespace texcube
