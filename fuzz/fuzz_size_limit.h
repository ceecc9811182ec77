#pragma once

#include <cstdint>

namespace texcube::fuzz {

// A few bytes can claim a picture of up to 2^28 pixels. Such an input runs
// through the same code as a small one but costs a fill of hundreds of MiB,
// so the targets skip it and spend their time on the parsing.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 20;

// The sides are compared first so that two 32-bit PNG sides cannot overflow
// their product.
inline bool TooLargeToFuzz(std::int64_t width, std::int64_t height) {
  return width > kLargestFuzzedPicture || height > kLargestFuzzedPicture ||
         width * height > kLargestFuzzedPicture;
}

}  // namespace texcube::fuzz
