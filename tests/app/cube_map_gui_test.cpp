// A cube map on the real binary: texcube --cube on the labelled sample shows
// +Z in front, I puts the eye inside facing +Z, and six presses of Right
// bring -X ahead; judged by the face colours the sample paints.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "tests/app/x_tools.h"
#include "tests/support/child_process.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;
using Rgb = std::array<int, 3>;

// The sample's face colours (samples/cubemap.py).
constexpr Rgb kPlusZ{0xB8, 0xC0, 0xF8};
constexpr Rgb kMinusX{0xB0, 0xF0, 0xF0};

// Left of the middle of the window, level with it: on the face in front,
// clear of its label and arrow, from outside and from inside.
Rgb Probe(const Image& image) {
  const int x = image.width / 2 - 30;
  const int y = image.height / 2;
  const std::size_t k = 3 * (static_cast<std::size_t>(y) * image.width + x);
  return {image.rgb[k], image.rgb[k + 1], image.rgb[k + 2]};
}

TEST(CubeMapGuiTest, TheSampleCrossFromOutsideAndFromInside) {
  ChildProcess viewer(TEXCUBE_BINARY, {"--cube", "samples/cubemap-cross.png"});
  const auto window = WaitForWindow(viewer.pid(), "^texcube$", 15s);
  ASSERT_TRUE(window) << viewer.Stderr();
  const auto shows = [&](const Rgb& colour) {
    return Probe(ScreenshotUntil(*window, [&](const Image& i) { return Probe(i) == colour; })) ==
           colour;
  };
  EXPECT_TRUE(shows(kPlusZ)) << "+Z in front at the start; " << viewer.Stderr();
  PressKeys(*window, "i");
  EXPECT_TRUE(shows(kPlusZ)) << "+Z ahead from inside";
  PressKeys(*window, "Right Right Right Right Right Right");
  EXPECT_TRUE(shows(kMinusX)) << "six presses of Right bring -X ahead";
  PressKeys(*window, "Home i");
  EXPECT_TRUE(shows(kPlusZ)) << "outside again, facing +Z";
  EXPECT_EQ(viewer.Stderr(), "");
  SendDeleteWindow(*window);
  EXPECT_EQ(viewer.WaitForExit(10s), 0);
}

}  // namespace
}  // namespace texcube::test
