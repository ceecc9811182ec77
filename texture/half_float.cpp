/*
 * Splits a half into its bits and scales the mantissa as an integer by a power of two, which a
 * float holds exactly.
 */
#include "texture/half_float.h"

#include <cmath>

namespace texcube {

float HalfToFloat(std::uint16_t half) {
  const int exponent = (half >> 10) & 0x1F;
  const int mantissa = half & 0x3FF;
  float magnitude;
  if (exponent == 0) {
    magnitude = std::ldexp(static_cast<float>(mantissa), -24);
  } else if (exponent == 31) {
    magnitude = mantissa == 0 ? INFINITY : NAN;
  } else {
    // The implicit leading one is 1024 here: 0x3C00 has exponent 15 and mantissa 0, so 1024 *
    // 2^-10 = 1.
    magnitude = std::ldexp(static_cast<float>(mantissa + 1024), exponent - 25);
  }
  return (half & 0x8000) != 0 ? -magnitude : magnitude;
}

}  // namespace texcube
