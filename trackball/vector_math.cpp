/*
 * Three-element vector helpers in float, the quaternion product built from them, and the
 * conversion of a quaternion to a matrix. Nothing is kept between calls; results go out through
 * reference arguments. Scaling and adding leave element 3 alone, so code that builds a quaternion
 * sets the scalar part itself. RotationMatrix takes unit length for granted, which is why
 * ComposeRotations renormalises.
 */
#include "trackball/vector_math.h"

#include <cmath>

namespace texcube {

void ZeroVector(Float4& v) {
  v[0] = 0.0f;
  v[1] = 0.0f;
  v[2] = 0.0f;
}

void SetVector(Float4& v, float x, float y, float z) {
  v[0] = x;
  v[1] = y;
  v[2] = z;
}

void SubtractVectors(const Float4& a, const Float4& b, Float4& d) {
  for (int i = 0; i < 3; ++i) d[i] = a[i] - b[i];
}

void CopyVector(const Float4& s, Float4& d) {
  for (int i = 0; i < 4; ++i) d[i] = s[i];
}

void CrossProduct(const Float4& a, const Float4& b, Float4& d) {
  // Built in a temporary so that d may be a or b.
  Float4 t{0.0f, 0.0f, 0.0f, 0.0f};
  t[0] = a[1] * b[2] - a[2] * b[1];
  t[1] = a[2] * b[0] - a[0] * b[2];
  t[2] = a[0] * b[1] - a[1] * b[0];
  CopyVector(t, d);
}

double VectorLength(const Float4& v) {
  const float sum = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  return std::sqrt(static_cast<double>(sum));
}

void ScaleVector(Float4& v, float s) {
  for (int i = 0; i < 3; ++i) v[i] = s * v[i];
}

void NormalizeVector(Float4& v) {
  const double length = VectorLength(v);
  if (length == 0.0) return;
  ScaleVector(v, static_cast<float>(1.0 / length));
}

float DotProduct(const Float4& a, const Float4& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void AddVectors(const Float4& a, const Float4& b, Float4& d) {
  for (int i = 0; i < 3; ++i) d[i] = a[i] + b[i];
}

void ComposeRotations(const Float4& q1, const Float4& q2, Float4& d) {
  Float4 t1{}, t2{}, t3{}, tf{};
  CopyVector(q1, t1);
  ScaleVector(t1, q2[3]);
  CopyVector(q2, t2);
  ScaleVector(t2, q1[3]);
  // The vector part of q2 * q1 is w2*v1 + w1*v2 + v2 x v1; swapping the cross product's operands
  // would give q1 * q2.
  CrossProduct(q2, q1, t3);
  AddVectors(t1, t2, tf);
  AddVectors(t3, tf, tf);
  // AddVectors left the scalar part at 0, so it is filled in here.
  tf[3] = q1[3] * q2[3] - DotProduct(q1, q2);
  // Only now is d written, so it may alias q1 or q2.
  CopyVector(tf, d);
  NormalizeQuaternion(d);
}

void NormalizeQuaternion(Float4& q) {
  const float sum = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  const float length = static_cast<float>(std::sqrt(static_cast<double>(sum)));
  if (length == 0.0f) return;
  for (int i = 0; i < 4; ++i) q[i] = q[i] / length;
}

// q must have unit length, or the matrix also distorts. A quarter turn about z, q = (0, 0, 0.7071,
// 0.7071), gives m[0] = 0, m[1] = -1 and m[4] = 1, so the x axis lands on -y.
void RotationMatrix(Matrix16& m, const Float4& q) {
  m[0] = 1.0f - 2.0f * (q[1] * q[1] + q[2] * q[2]);
  m[1] = 2.0f * (q[0] * q[1] - q[3] * q[2]);
  m[2] = 2.0f * (q[0] * q[2] + q[3] * q[1]);
  m[3] = 0.0f;
  m[4] = 2.0f * (q[0] * q[1] + q[3] * q[2]);
  m[5] = 1.0f - 2.0f * (q[2] * q[2] + q[0] * q[0]);
  m[6] = 2.0f * (q[1] * q[2] - q[3] * q[0]);
  m[7] = 0.0f;
  m[8] = 2.0f * (q[0] * q[2] - q[3] * q[1]);
  m[9] = 2.0f * (q[1] * q[2] + q[3] * q[0]);
  m[10] = 1.0f - 2.0f * (q[1] * q[1] + q[0] * q[0]);
  m[11] = 0.0f;
  m[12] = 0.0f;
  m[13] = 0.0f;
  m[14] = 0.0f;
  m[15] = 1.0f;
}

}  // namespace texcube
