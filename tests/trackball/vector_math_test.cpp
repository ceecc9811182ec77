/*
 * Checks the vector, quaternion and matrix routines, by exact float comparison where the
 * arithmetic is exact or its rounding is known, and within a tolerance elsewhere. Vectors and
 * quaternions share the Float4 type: a quaternion keeps its scalar part in the fourth element,
 * which vector arithmetic leaves alone but the cross product clears. Results go into an argument
 * that is often an input as well, so the routines must not overwrite an element they still have to
 * read.
 */
#include "trackball/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/trackball/float_bits.h"

namespace texcube {
namespace {

using test::FromBits;

TEST(VectorRoutines, TouchOnlyTheElementsTheyOwn) {
  Float4 v{1, 2, 3, 7};
  ZeroVector(v);
  EXPECT_EQ(v, (Float4{0, 0, 0, 7}));
  SetVector(v, 4, 5, 6);
  EXPECT_EQ(v, (Float4{4, 5, 6, 7}));
  Float4 d{9, 9, 9, 9};
  // Unlike the arithmetic, the copy carries the fourth element over: the 9 in d becomes 7.
  CopyVector(v, d);
  EXPECT_EQ(d, (Float4{4, 5, 6, 7}));
  ScaleVector(d, 2);
  EXPECT_EQ(d, (Float4{8, 10, 12, 7}));
  EXPECT_EQ(DotProduct(v, d), 4.0f * 8 + 5.0f * 10 + 6.0f * 12);
}

TEST(VectorRoutines, CrossProductClearsElementThreeAndMayAlias) {
  Float4 d{5, 5, 5, 5};
  CrossProduct({1, 0, 0, 3}, {0, 1, 0, 4}, d);
  EXPECT_EQ(d, (Float4{0, 0, 1, 0}));

  Float4 a{1, 2, 3, 9};
  // The y result is 3*4 - 1*6 = 6. Had x = -3 already been written into a[0], it would come out as
  // 3*4 + 3*6 = 30.
  CrossProduct(a, {4, 5, 6, 0}, a);
  EXPECT_EQ(a, (Float4{-3, 6, -3, 0}));
}

TEST(VectorRoutines, AddAndSubtractMayAliasEitherInput) {
  Float4 a{1, 2, 3, 8}, b{10, 20, 30, 9};
  AddVectors(a, b, b);
  EXPECT_EQ(b, (Float4{11, 22, 33, 9}));
  SubtractVectors(b, a, a);
  EXPECT_EQ(a, (Float4{10, 20, 30, 8}));
}

TEST(VectorRoutines, NormalizeUsesTheFloatReciprocal) {
  Float4 v{3, 4, 0, 1};
  EXPECT_EQ(VectorLength(v), 5.0);
  NormalizeVector(v);
  // 1/5 rounds to the float 0x3e4ccccd; 3 and 4 times it round again.
  EXPECT_EQ(v[0], 3.0f * FromBits(0x3e4ccccd));
  EXPECT_EQ(v[1], 4.0f * FromBits(0x3e4ccccd));
  EXPECT_EQ(v[3], 1.0f);
}

TEST(VectorRoutines, ZeroLengthIsLeftAloneInsteadOfBecomingNaN) {
  Float4 v{0, 0, 0, 2};
  NormalizeVector(v);
  EXPECT_EQ(v, (Float4{0, 0, 0, 2}));
  Float4 q{0, 0, 0, 0};
  NormalizeQuaternion(q);
  EXPECT_EQ(q, (Float4{0, 0, 0, 0}));
}

TEST(ComposeRotations, IdentityLeavesAUnitQuaternionAlone) {
  Float4 q{0.5f, -0.5f, 0.5f, 0.5f};
  ComposeRotations({0, 0, 0, 1}, q, q);
  EXPECT_EQ(q, (Float4{0.5f, -0.5f, 0.5f, 0.5f}));
}

TEST(ComposeRotations, EighteenFiveDegreeStepsMakeAHalfTurnAboutX) {
  // A quaternion holds half the angle, so each step turns by 10 degrees; eighteen bring the half
  // angle to 90 and the turn to 180.
  const Float4 a{static_cast<float>(std::sin(5.0 * M_PI / 180)), 0, 0,
                 static_cast<float>(std::cos(5.0 * M_PI / 180))};
  Float4 b{0, 0, 0, 1};
  ComposeRotations(a, b, b);
  EXPECT_EQ(b, a);
  for (int i = 1; i < 18; ++i) {
    ComposeRotations(a, b, b);
    EXPECT_NEAR(VectorLength(b) * VectorLength(b) + double(b[3]) * b[3], 1.0, 1e-6) << i;
  }
  // Rounding over the steps leaves w at 1.125 * 2^-24, about 6.7e-8, not zero. The match is exact,
  // so reordering the float operations can break it.
  EXPECT_EQ(b, FromBits(0x3f800000, 0, 0, 0x33900000));
}

TEST(ComposeRotations, IsTheHamiltonProductSecondTimesFirst) {
  // A quarter turn about x, then one about y: q2 * q1, not q1 * q2.
  const float h = static_cast<float>(std::sqrt(0.5));
  const Float4 qx{h, 0, 0, h}, qy{0, h, 0, h};
  Float4 d{};
  ComposeRotations(qx, qy, d);
  EXPECT_NEAR(d[0], 0.5, 1e-6);
  EXPECT_NEAR(d[1], 0.5, 1e-6);
  // The sign of z tells the orders apart: q1 * q2 would give +0.5.
  EXPECT_NEAR(d[2], -0.5, 1e-6);
  EXPECT_NEAR(d[3], 0.5, 1e-6);
}

TEST(RotationMatrix, HalfTurnsAndTheTransposedLayout) {
  const float s45 = static_cast<float>(std::sin(M_PI / 4));
  const float c45 = static_cast<float>(std::cos(M_PI / 4));
  struct Case {
    Float4 q;
    Matrix16 m;
  };
  // These matrices are symmetric, so they cannot show a transposed layout; the quarter turn below
  // does.
  const Case cases[] = {
      {{0, 0, 0, 1}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{0, 0, 1, 0}, {-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {{1, 0, 0, 0}, {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Matrix16 m{};
    RotationMatrix(m, c.q);
    EXPECT_EQ(m, c.m);
  }
  // A quarter turn about x: column-major m[6] is row 2 of column 1.
  Matrix16 m{};
  RotationMatrix(m, {s45, 0, 0, c45});
  EXPECT_FLOAT_EQ(m[6], -1.0f);
  EXPECT_FLOAT_EQ(m[9], 1.0f);
  EXPECT_NEAR(m[5], 0.0f, 1e-7);
  EXPECT_NEAR(m[10], 0.0f, 1e-7);
}

}  // namespace
}  // namespace texcube
