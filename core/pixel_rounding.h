#pragma once

#include <cstdint>
#include <optional>

namespace texcube {

// Rounds to the nearest integer, ties to even; nothing when the result does
// not fit a 16-bit signed integer (or x is NaN).
std::optional<std::int16_t> RoundToInt16(float x);

// 16-bit signed arithmetic with an overflow test on each operation.
std::optional<std::int16_t> CheckedDouble16(std::int16_t a);
std::optional<std::int16_t> CheckedSubtract16(std::int16_t a, std::int16_t b);

}  // namespace texcube
