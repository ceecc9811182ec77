#pragma once

#include <array>

namespace texcube {

// A vector (x, y, z in elements 0..2) or a rotation quaternion (vector part
// in 0..2, scalar part in 3). The identity rotation is (0, 0, 0, 1).
using Float4 = std::array<float, 4>;

// Column-major, as glMultMatrixf reads it: element k is row k % 4 of column k / 4.
using Matrix16 = std::array<float, 16>;

}  // namespace texcube
