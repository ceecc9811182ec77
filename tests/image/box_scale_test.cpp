// The box filter that fits a picture over the GL's limit: every pixel the
// rounded mean of the source pixels its box covers, each channel apart.
#include "image/box_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture of one red value a pixel, green and blue the same everywhere:
// red must not leak into them.
Bytes Rgb(const std::vector<int>& reds) {
  Bytes rgb;
  for (const int r : reds) rgb.insert(rgb.end(), {std::uint8_t(r), 100, 7});
  return rgb;
}

TEST(BoxScale, EachPixelIsTheRoundedMeanOfItsBox) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<int> reds;
    int to_width, to_height;
    std::vector<int> expected;
  } const cases[] = {
      {"the same size", 2, 2, {1, 2, 3, 4}, 2, 2, {1, 2, 3, 4}},
      {"halves stay pure", 4, 1, {255, 255, 0, 0}, 2, 1, {255, 0}},
      {"uneven boxes: two columns, then one", 3, 1, {10, 20, 40}, 2, 1, {15, 40}},
      {"a half rounds up", 2, 1, {1, 2}, 1, 1, {2}},
      {"rows and columns together", 4, 2, {0, 4, 8, 12, 16, 20, 24, 28}, 2, 1, {10, 18}},
      {"tall to a single row", 1, 5, {0, 10, 20, 30, 40}, 1, 2, {10, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes source = Rgb(c.reds);
    EXPECT_EQ(BoxScaled(source.data(), c.width, c.height, c.to_width, c.to_height), Rgb(c.expected));
  }
}

TEST(BoxScale, AnEvenColourStaysEvenAtAnySize) {
  const Bytes source = Rgb(std::vector<int>(37 * 23, 200));
  for (const auto& [w, h] : {std::pair{1, 1}, {36, 23}, {5, 17}, {37, 1}, {19, 11}}) {
    EXPECT_EQ(BoxScaled(source.data(), 37, 23, w, h), Rgb(std::vector<int>(w * h, 200)))
        << w << " x " << h;
  }
}

}  // namespace
}  // namespace texcube
