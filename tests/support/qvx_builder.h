#pragma once

#include <cstdint>
#include <vector>

namespace texcube::testing {

// A QVX file: width and height as little-endian floats, then pixels as given
// (any length, so tests can cut a file short or run it long).
std::vector<std::uint8_t> BuildQvx(float width, float height,
                                   const std::vector<std::uint8_t>& pixels = {});

}  // namespace texcube::testing
