#include "image/tone_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace texcube {
namespace {

// The rule worked out plainly in double: exposure, the sRGB curve, clamp,
// round half up.
std::uint8_t Plain(float value, int exposure) {
  double v = static_cast<double>(value) * std::ldexp(1.0, exposure);
  if (!(v > 0.0)) return 0;
  if (v >= 1.0) return 255;
  const double c = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::floor(c * 255.0 + 0.5));
}

TEST(ToneMap, MatchesTheCurveWorkedOutPlainly) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-0.1f, 1.5f);
  std::vector<float> values(30000);
  for (float& v : values) v = spread(random);
  for (int exposure : {-3, 0, 2}) {
    const std::vector<std::uint8_t> texels = ToneMapped(values, 3, exposure);
    for (std::size_t i = 0; i < values.size(); ++i) {
      ASSERT_EQ(texels[i], Plain(values[i], exposure)) << values[i] << " at " << exposure;
    }
  }
}

// Every class of floats by their top 16 bits, at its least and greatest
// value and between: where a table by class would be off by one.
TEST(ToneMap, MatchesTheCurveAtTheEdgesOfEveryClassOfFloats) {
  std::vector<float> values;
  for (std::uint32_t c = 0; c < 0x3F81; ++c) {
    for (const std::uint32_t low : {0x0000u, 0x8000u, 0xFFFFu}) {
      const std::uint32_t bits = c << 16 | low;
      float v;
      std::memcpy(&v, &bits, sizeof v);
      values.push_back(v);
    }
  }
  const std::vector<std::uint8_t> texels = ToneMapped(values, 3, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_EQ(texels[i], Plain(values[i], 0)) << values[i];
  }
}

TEST(ToneMap, AlphaIsOnlyClampedAndOddValuesStayInRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> values = {0.5f, nan, inf, 0.5f, -inf, 1e30f, 0.0f, 2.0f};
  const std::vector<std::uint8_t> texels = ToneMapped(values, 4, 1);
  // 0.5 at +1 stop is 1.0: white; alpha 0.5 stays 128.
  EXPECT_EQ(texels, (std::vector<std::uint8_t>{255, 0, 255, 128, 0, 255, 0, 255}));
}

}  // namespace
}  // namespace texcube
