#include "trackball/trackball.h"

#include <cmath>

#include "trackball/vector_math.h"

namespace texcube {
namespace {

// These decimals are the ones the rotation figures are defined with; using
// the exact double values of 1/sqrt(2), sqrt(2) or pi would move some results
// by an ulp.
constexpr double kHalfSqrt2 = 0.707106781186548;
constexpr double kSqrt2 = 1.4142135623731;
constexpr double kPi = 3.14159265358979;
// Twice the radius, kept as its own double rather than derived from the float 0.8.
constexpr double kDiameter = 1.6;

void SetIdentity(Float4& q) {
  ZeroVector(q);
  q[3] = 1.0f;
}

}  // namespace

void TrackballRotation(Float4& q, float p1x, float p1y, float p2x, float p2y) {
  if (p1x == p2x && p1y == p2y) {
    SetIdentity(q);
    return;
  }
  Float4 p1{}, p2{}, axis{}, d{};
  SetVector(p1, p1x, p1y, ProjectToSphere(TrackballRadius, p1x, p1y));
  SetVector(p2, p2x, p2y, ProjectToSphere(TrackballRadius, p2x, p2y));
  CrossProduct(p2, p1, axis);
  // Nearly coinciding points can cancel the cross product in float; a zero
  // axis has no rotation to give, and normalising it would make NaNs.
  if (axis[0] == 0.0f && axis[1] == 0.0f && axis[2] == 0.0f) {
    SetIdentity(q);
    return;
  }
  SubtractVectors(p1, p2, d);
  float t = static_cast<float>(VectorLength(d) / kDiameter);
  if (t > 1.0f) t = 1.0f;
  const float phi = static_cast<float>(2.0 * ArcSin(t));
  AxisToQuaternion(axis, phi, q);
}

float ProjectToSphere(float r, float x, float y) {
  const double xd = x, yd = y;
  const float d = static_cast<float>(std::sqrt(xd * xd + yd * yd));
  const float limit = static_cast<float>(r * kHalfSqrt2);
  if (limit > d) {
    // Inside the sphere: r^2 - d^2 in float, the root in double.
    return static_cast<float>(std::sqrt(static_cast<double>(r * r - d * d)));
  }
  // On the hyperbola z = s^2 / d; at d = limit it meets the sphere.
  const float s = static_cast<float>(r / kSqrt2);
  return s * s / d;
}

void AxisToQuaternion(Float4& a, float phi, Float4& q) {
  NormalizeVector(a);
  CopyVector(a, q);
  const double half = static_cast<double>(phi) / 2.0;
  ScaleVector(q, static_cast<float>(std::sin(half)));
  q[3] = static_cast<float>(std::cos(half));
}

double ArcSin(float x) {
  if (x == 1.0f) return kPi / 2.0;
  const double xd = x;
  return std::atan(xd / std::sqrt(1.0 - xd * xd));
}

}  // namespace texcube
