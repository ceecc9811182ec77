#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace texcube {

// Turns the order of count units of unit_bytes each at units round, in
// place: a row's pixels right to left, or a picture's rows bottom up.
inline void ReverseUnits(std::uint8_t* units, std::size_t count, std::size_t unit_bytes) {
  if (count < 2) return;
  for (std::size_t a = 0, b = count - 1; a < b; ++a, --b) {
    std::swap_ranges(units + a * unit_bytes, units + (a + 1) * unit_bytes, units + b * unit_bytes);
  }
}

}  // namespace texcube
