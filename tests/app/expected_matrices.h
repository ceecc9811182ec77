/*
 * Builds 4x4 matrices as plain values without any GL call. A test can chain them through Multiply
 * and hold the product against a matrix read back, while FromFloats brings float matrices into the
 * same type.
 */
#pragma once

#include <array>
#include <cmath>

#include "trackball/float4.h"

// The textbook matrices the fixed-function pipeline builds, in double and in
// GL's column-major order, to compare with what the GL reports.
namespace texcube::test {

using Matrix = std::array<double, 16>;

inline Matrix Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

inline Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix product{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      double sum = 0;
      // Column-vector order, so b acts on a vertex first: Multiply(Translation(0, 0, -5),
      // Scaling(2)) keeps -5 in element 14, and swapped operands give -10.
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
      product[column * 4 + row] = sum;
    }
  }
  return product;
}

inline Matrix Translation(double x, double y, double z) {
  Matrix m = Identity();
  m[12] = x;
  m[13] = y;
  m[14] = z;
  return m;
}

inline Matrix Scaling(double s) {
  Matrix m = Identity();
  m[0] = m[5] = m[10] = s;
  return m;
}

inline Matrix Frustum(double l, double r, double b, double t, double n, double f) {
  Matrix m{};
  m[0] = 2 * n / (r - l);
  m[5] = 2 * n / (t - b);
  m[8] = (r + l) / (r - l);
  m[9] = (t + b) / (t - b);
  // Depth runs from -1 at the near plane to 1 at the far one: n = 1, f = 3 gives -2 here and -3 in
  // element 14, so z = -3 yields 3 / 3.
  m[10] = -(f + n) / (f - n);
  m[11] = -1;
  m[14] = -2 * f * n / (f - n);
  return m;
}

inline Matrix Perspective(double fovy_degrees, double aspect, double n, double f) {
  const double cot = 1 / std::tan(fovy_degrees / 2 * M_PI / 180);
  Matrix m{};
  m[0] = cot / aspect;
  m[5] = cot;
  m[10] = -(f + n) / (f - n);
  m[11] = -1;
  m[14] = -2 * f * n / (f - n);
  return m;
}

inline Matrix FromFloats(const Matrix16& source) {
  Matrix m{};
  for (int k = 0; k < 16; ++k) m[k] = source[k];
  return m;
}

}  // namespace texcube::test
