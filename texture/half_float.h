#pragma once

#include <cstdint>

namespace texcube {

// An IEEE 754 half (binary16) as a float, subnormals, infinities and NaN
// included.
float HalfToFloat(std::uint16_t half);

}  // namespace texcube
