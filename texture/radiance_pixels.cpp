#include "texture/radiance_pixels.h"

#include <array>
#include <cmath>

namespace texcube::radiance {
namespace {

// 2^(e - 136) for each exponent, 0 for none. The product with m + 0.5 (nine
// significant bits) is exact: the rule's value itself, subnormal ones
// included.
std::array<float, 256> Scales() {
  std::array<float, 256> scales{};
  for (int e = 1; e < 256; ++e) scales[e] = std::ldexp(1.0f, e - 136);
  return scales;
}

}  // namespace

void PlanesToFloats(const std::uint8_t* planes, std::size_t length, float* values, std::int64_t at,
                    std::int64_t step) {
  static const std::array<float, 256> scales = Scales();
  const std::uint8_t* r = planes;
  const std::uint8_t* g = r + length;
  const std::uint8_t* b = g + length;
  const std::uint8_t* e = b + length;
  for (std::size_t i = 0; i < length; ++i, at += step) {
    const float scale = scales[e[i]];
    float* out = values + 3 * at;
    out[0] = (static_cast<float>(r[i]) + 0.5f) * scale;
    out[1] = (static_cast<float>(g[i]) + 0.5f) * scale;
    out[2] = (static_cast<float>(b[i]) + 0.5f) * scale;
  }
}

}  // namespace texcube::radiance
