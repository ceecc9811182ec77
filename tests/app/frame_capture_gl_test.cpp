// The screenshot's read-back against Mesa's real GL: the pixels of the frame
// about to be shown, exactly, with nothing allocated inside the frame and no
// GL state left changed for the frames after it.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "app/frame/frame_capture.h"
#include "core/mouse_interaction.h"
#include "tests/app/allocation_counter.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"

namespace texcube::test {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// The order the window keeps: the frame is read back, then swapped.
class CapturingTarget : public SwapTarget {
 public:
  explicit CapturingTarget(GlTestContext& gl) : gl_(gl) {}
  // A pack alignment nobody else uses, to see whether the read puts it back.
  void SwapBuffers() override {
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    capture.ReadIfRequested();
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment_after);
    glGetIntegerv(GL_READ_BUFFER, &read_buffer_after);
    gl_.SwapBuffers();
  }
  FrameCapture capture;
  GLint alignment_after = 0;
  GLint read_buffer_after = 0;

 private:
  GlTestContext& gl_;
};

TEST(FrameCaptureGl, ReadsTheFrameAboutToBeShownExactly) {
  GlTestContext gl(kWidth, kHeight);
  ViewerState state;
  FakeWindow size(kWidth, kHeight);
  StartInteraction(state, size);
  state.TextureWidth = 2;
  state.TextureHeight = 2;
  state.TextureData = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  CubeScene scene;
  ASSERT_TRUE(SetupScene(state, scene, kWidth, kHeight));
  CapturingTarget target(gl);
  // The first frame and the first read-back build code inside Mesa, which
  // allocates; from then on neither allocates.
  target.capture.Request(kWidth, kHeight);
  Form_Paint(state, scene, target);
  Form_Paint(state, scene, target);

  target.capture.Request(kWidth, kHeight);
  const long before = AllocationCount();
  Form_Paint(state, scene, target);
  EXPECT_EQ(AllocationCount(), before) << "the frame allocates nothing, capture or not";
  ASSERT_TRUE(target.capture.taken());
  const auto& rgb = target.capture.frame().texels;
  int lit = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t* p = &rgb[3 * (y * kWidth + x)];
      const std::uint32_t pixel = (p[0] << 16) | (p[1] << 8) | p[2];
      ASSERT_EQ(pixel, gl.PixelAt(x, y)) << x << ", " << y;
      lit += pixel != 0;
    }
  }
  EXPECT_GT(lit, kWidth * kHeight / 10) << "the cube is in the picture";

  EXPECT_EQ(target.alignment_after, 8) << "put back as it was";
  EXPECT_EQ(target.read_buffer_after, GL_BACK);
  EXPECT_EQ(gl.swaps(), 3);
}

}  // namespace
}  // namespace texcube::test
