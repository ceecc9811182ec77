#include "trackball/trackball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/trackball/float_bits.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

using test::FromBits;

TEST(ProjectToSphere, SphereNearTheCentreHyperbolaBeyond) {
  struct Case {
    float x, y;
    std::uint32_t z;
  } const cases[] = {
      {0.0f, 0.0f, 0x3f4ccccd},  // 0.8: the top of the ball
      {0.3f, 0.4f, 0x3f1fdf39},  // sqrt(0.39) ~ 0.6245, inside
      {0.6f, 0.8f, 0x3ea3d70b},  // d = 1: 0.32 / d on the hyperbola
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectToSphere(TrackballRadius, c.x, c.y), FromBits(c.z)) << c.x << "," << c.y;
  }
}

TEST(ProjectToSphere, TheLimitItselfIsOnTheHyperbola) {
  // limit = float(0.8 * 0.707106781186548); at exactly that distance the
  // comparison is strict, so the hyperbola answers.
  const float limit = static_cast<float>(0.8f * 0.707106781186548);
  const float s = static_cast<float>(0.8f / 1.4142135623731);
  EXPECT_EQ(ProjectToSphere(TrackballRadius, limit, 0.0f), s * s / limit);
}

TEST(ArcSin, OneNeedsNoDivisionByZero) {
  EXPECT_EQ(ArcSin(1.0f), 3.14159265358979 / 2);
  EXPECT_EQ(ArcSin(0.0f), 0.0);
  EXPECT_DOUBLE_EQ(ArcSin(0.5f), std::asin(0.5));
}

TEST(TrackballRotation, KnownDrags) {
  struct Case {
    float p1x, p1y, p2x, p2y;
    Float4 q;
  } const cases[] = {
      // A short drag to the right turns about -y.
      {0.0f, 0.0f, 0.1f, 0.0f, FromBits(0, 0xbd804071, 0, 0x3f7f7f5f)},
      {0.1f, 0.0f, 0.0f, 0.0f, FromBits(0, 0x3d804071, 0, 0x3f7f7f5f)},
      // Edge to edge: a chord of 2, t clamped to 1, phi = pi: a half turn.
      {-1.0f, 0.0f, 1.0f, 0.0f, FromBits(0, 0xbf800000, 0, 0xb33bbd2e)},
  };
  for (const Case& c : cases) {
    Float4 q{};
    TrackballRotation(q, c.p1x, c.p1y, c.p2x, c.p2y);
    EXPECT_EQ(q, c.q) << c.p1x << "," << c.p1y << " -> " << c.p2x << "," << c.p2y;
  }
}

TEST(TrackballRotation, CoincidingPointsGiveExactlyTheIdentity) {
  Float4 q{0.3f, 0.4f, 0.5f, 0.6f};
  TrackballRotation(q, 0.25f, -0.5f, 0.25f, -0.5f);
  EXPECT_EQ(q, (Float4{0, 0, 0, 1}));
}

TEST(TrackballRotation, ACancelledAxisGivesTheIdentityNotNaN) {
  // Distinct points one ulp apart near the centre: in float the cross product
  // of the two surface points cancels to zero.
  const float x = 1e-30f;
  const float next = std::nextafter(x, 1.0f);
  Float4 q{9, 9, 9, 9};
  TrackballRotation(q, x, 0.0f, next, 0.0f);
  EXPECT_EQ(q, (Float4{0, 0, 0, 1}));
}

TEST(TrackballRotation, FarOffWindowPointsStayFinite) {
  Float4 q{};
  TrackballRotation(q, -65534.0f, 65534.0f, 65534.0f, -65534.0f);
  for (float v : q) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(VectorLength(q) * VectorLength(q) + double(q[3]) * q[3], 1.0, 1e-6);
}

}  // namespace
}  // namespace texcube
