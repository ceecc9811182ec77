/*
 * Pins the rounding of floats to 16-bit integers at its ties and range ends, and the checked
 * 16-bit doubling and subtraction, which give no value where the result would not fit.
 */
#include "core/pixel_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace texcube {
namespace {

TEST(RoundToInt16, NearestWithTiesToEven) {
  struct Case {
    float in;
    int out;
  } const cases[] = {{0.5f, 0},         {1.5f, 2},       {2.5f, 2},       {-0.5f, 0},
                     {-1.5f, -2},       {2.4999f, 2},    {2.5001f, 3},    {32767.4f, 32767},
                     {-32768.0f, -32768}, {-32768.5f, -32768}};
  for (const Case& c : cases) {
    const auto r = RoundToInt16(c.in);
    ASSERT_TRUE(r.has_value()) << c.in;
    EXPECT_EQ(*r, c.out) << c.in;
  }
}

TEST(RoundToInt16, OutOfRangeAndNaNFail) {
  // 32767.5 is a tie whose even neighbour is 32768, one past the 16-bit maximum, so it fails
  // although 32767.4 above still rounds to 32767.
  const float bad[] = {32767.5f, 40000.0f, -32769.0f, std::numeric_limits<float>::infinity(),
                       std::nanf("")};
  for (float x : bad) EXPECT_FALSE(RoundToInt16(x).has_value()) << x;
}

TEST(Checked16, OverflowIsDetectedPerOperation) {
  EXPECT_EQ(CheckedDouble16(16383), 32766);
  EXPECT_FALSE(CheckedDouble16(16384).has_value());
  EXPECT_EQ(CheckedDouble16(-16384), -32768);
  EXPECT_EQ(CheckedSubtract16(-32000, 768), -32768);
  // -32000 - 769 is -32769, one below the minimum.
  EXPECT_FALSE(CheckedSubtract16(-32000, 769).has_value());
  EXPECT_FALSE(CheckedSubtract16(32767, -1).has_value());
}

}  // namespace
}  // namespace texcube
