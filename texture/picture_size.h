#pragma once

#include <cstdint>

namespace texcube {

// The size a picture's header states, before any check against the texture
// limits.
struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

}  // namespace texcube
