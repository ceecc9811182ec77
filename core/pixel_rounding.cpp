#include "core/pixel_rounding.h"

#include <cmath>

namespace texcube {
namespace {

std::optional<std::int16_t> Narrow(std::int32_t v) {
  if (v < INT16_MIN || v > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

}  // namespace

std::optional<std::int16_t> RoundToInt16(float x) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; this program never does.
  const float r = std::nearbyint(x);
  if (!(r >= -32768.0f && r <= 32767.0f)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

std::optional<std::int16_t> CheckedDouble16(std::int16_t a) {
  return Narrow(2 * static_cast<std::int32_t>(a));
}

std::optional<std::int16_t> CheckedSubtract16(std::int16_t a, std::int16_t b) {
  return Narrow(static_cast<std::int32_t>(a) - static_cast<std::int32_t>(b));
}

}  // namespace texcube
