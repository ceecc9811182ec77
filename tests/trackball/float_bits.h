#pragma once

#include <cstdint>
#include <cstring>

#include "trackball/float4.h"

namespace texcube::test {

// The float whose IEEE-754 bit pattern is `bits`: expectations below are the
// exact results of the rounding rules, worked out independently step by step.
inline float FromBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

inline Float4 FromBits(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w) {
  return {FromBits(x), FromBits(y), FromBits(z), FromBits(w)};
}

}  // namespace texcube::test
