// The texel readout on the real binary: the pointer moved over the cube with
// xdotool, after a known turn, and P pressed; standard output must hold the
// line for the texel the pick names there, with the sample's own value.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/texel_pick.h"
#include "core/texel_readout.h"
#include "core/view_commands.h"
#include "core/mouse_interaction.h"
#include "tests/app/x_tools.h"
#include "tests/core/fake_window.h"
#include "tests/support/child_process.h"
#include "texture/texture_file.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;

// What P must print at pixel (x, y) after the turns, worked out with the
// viewer's own pick on the decoded sample.
std::string Expected(int x, int y, int rights, int ups) {
  ViewerState state;
  FakeWindow size(325, 306);
  StartInteraction(state, size);
  for (int k = 0; k < rights; ++k) Turn(state, size, TurnDirection::Right, kTurnDegrees);
  for (int k = 0; k < ups; ++k) Turn(state, size, TurnDirection::Up, kTurnDegrees);
  PickScene scene;
  scene.width = 325;
  scene.height = 306;
  scene.orientation = state.Orientation;
  scene.sizes = {{256, 256}};
  const auto texel = PickTexel(scene, static_cast<float>(x), static_cast<float>(y));
  if (!texel) return "";
  const TextureImage sample = ReadTextureFile("samples/texcube.bmp");
  const std::size_t k = 3 * (static_cast<std::size_t>(texel->row) * 256 + texel->column);
  return TexelLine("all", texel->x, texel->y,
                   {sample.texels[k], sample.texels[k + 1], sample.texels[k + 2], 255}) + "\n";
}

TEST(TexelReadoutGuiTest, PPrintsTheTexelUnderThePointerAfterATurn) {
  ChildProcess viewer(TEXCUBE_BINARY, {"samples/texcube.bmp"});
  const auto window = WaitForWindow(viewer.pid(), "^texcube$", 15s);
  ASSERT_TRUE(window) << viewer.Stderr();
  ScreenshotUntil(*window, [](const Image& i) { return LitPixels(i) > 2000; });
  const std::string w = std::to_string(*window);
  PressKeys(*window, "Right Right Up");
  std::string printed;
  const struct {
    int x, y;
  } pointers[] = {{150, 140}, {185, 170}, {120, 190}, {5, 5}};
  for (const auto& p : pointers) {
    // Entering the window is no move yet: the pointer comes from a pixel
    // away, as a hand's does.
    for (int step : {1, 0}) {
      ASSERT_TRUE(Xdotool("mousemove --window " + w + " " + std::to_string(p.x + step) + " " +
                          std::to_string(p.y)));
      std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(150ms);
    PressKeys(*window, "p");
    printed += Expected(p.x, p.y, 2, 1);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (viewer.Stdout() != printed && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(viewer.Stdout(), printed) << "pointer at " << p.x << "," << p.y;
  }
  EXPECT_NE(printed.find("face=all"), std::string::npos);
  SendDeleteWindow(*window);
  EXPECT_EQ(viewer.WaitForExit(10s), 0) << viewer.Stderr();
}

}  // namespace
}  // namespace texcube::test
