#pragma once

#include <cstddef>
#include <cstdint>

namespace texcube::radiance {

// A scanline's planes (length R mantissas, then G, B and the shared
// exponents) as RGB floats by Radiance's own rule: an exponent of 0 is
// black, any other e gives each mantissa m the value (m + 0.5) * 2^(e - 136).
// Pixel i goes to the three floats at values + 3 * (at + i * step).
void PlanesToFloats(const std::uint8_t* planes, std::size_t length, float* values, std::int64_t at,
                    std::int64_t step);

}  // namespace texcube::radiance
