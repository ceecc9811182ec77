// The renderer against Mesa's real GL: the state the scene set-up leaves, the
// projection after a resize, the model transform and its stack discipline,
// and the pixels of a frame.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/frame/form_resize.h"
#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "app/frame/texture_upload.h"
#include "tests/app/allocation_counter.h"
#include "core/mouse_interaction.h"
#include "image/box_scale.h"
#include "tests/app/expected_matrices.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"
#include "trackball/vector_math.h"

namespace texcube::test {
namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 306;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

Matrix GlMatrix(GLenum which) {
  GLfloat m[16];
  glGetFloatv(which, m);
  Matrix result{};
  for (int k = 0; k < 16; ++k) result[k] = m[k];
  return result;
}

void ExpectMatrixNear(const Matrix& actual, const Matrix& expected, double tolerance = 1e-6) {
  for (int k = 0; k < 16; ++k) {
    EXPECT_NEAR(actual[k], expected[k], tolerance) << "element " << k << " (row " << k % 4
                                                   << ", column " << k / 4 << ")";
  }
}

GLint GlInteger(GLenum which) {
  GLint value = 0;
  glGetIntegerv(which, &value);
  return value;
}

std::vector<GLint> Viewport() {
  std::vector<GLint> v(4);
  glGetIntegerv(GL_VIEWPORT, v.data());
  return v;
}

// A window whose frames go through the renderer, for SpinStep and scale moves.
class RenderingWindow : public ViewerWindow {
 public:
  RenderingWindow(ViewerState& state, const CubeScene& scene, GlTestContext& gl)
      : state_(state), scene_(scene), gl_(gl) {}
  float ClientWidth() const override { return kWidth; }
  float ClientHeight() const override { return kHeight; }
  void DrawFrame() override { Form_Paint(state_, scene_, gl_); }

 private:
  ViewerState& state_;
  const CubeScene& scene_;
  GlTestContext& gl_;
};

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    FakeWindow size(kWidth, kHeight);
    StartInteraction(state, size);
    // Bottom row (row 0) red, green; top row blue, white.
    SetTexture(2, 2, {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  }

  void SetTexture(int width, int height, std::vector<std::uint8_t> rgb) {
    state.TextureWidth = static_cast<float>(width);
    state.TextureHeight = static_cast<float>(height);
    state.TextureData = std::move(rgb);
  }

  void SetUpScene() { ASSERT_TRUE(SetupScene(state, scene, kWidth, kHeight)); }

  // A left drag of 10 pixels from the centre: the cube turns about y.
  void StartSpin() {
    Form_MouseDown(state, kLeftButton, 0, kWidth / 2.0f, kHeight / 2.0f);
    Form_MouseMove(state, window, kLeftButton, 0, kWidth / 2.0f + 10, kHeight / 2.0f);
    Form_MouseUp(state, kLeftButton, 0, kWidth / 2.0f + 10, kHeight / 2.0f);
    ASSERT_TRUE(state.Spinning);
  }

  GlTestContext gl{kWidth, kHeight};
  ViewerState state;
  CubeScene scene;
  RenderingWindow window{state, scene, gl};
};

TEST_F(RendererTest, SceneSetUpLeavesTheFixedStateAndTheStartUpFrustum) {
  SetUpScene();
  ExpectMatrixNear(GlMatrix(GL_PROJECTION_MATRIX), Frustum(-1, 1, -1, 1, 1, 10));
  ExpectMatrixNear(GlMatrix(GL_MODELVIEW_MATRIX), Translation(0, 0, -4));
  EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 1);
  EXPECT_EQ(GlInteger(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_EQ(Viewport(), (std::vector<GLint>{0, 0, kWidth, kHeight}));

  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(GlInteger(GL_DEPTH_FUNC), GL_LESS);
  EXPECT_EQ(GlInteger(GL_UNPACK_ALIGNMENT), 1);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(GlInteger(GL_SHADE_MODEL), GL_FLAT);
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
  EXPECT_EQ(value, GL_CLAMP);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
  EXPECT_EQ(value, GL_CLAMP);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
  EXPECT_EQ(value, GL_NEAREST);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
  EXPECT_EQ(value, GL_NEAREST);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
  EXPECT_EQ(value, GL_DECAL);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &value);
  EXPECT_EQ(value, 2);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &value);
  EXPECT_EQ(value, 2);

  for (GLenum off : {GL_LIGHTING, GL_BLEND, GL_FOG, GL_CULL_FACE, GL_NORMALIZE}) {
    EXPECT_FALSE(glIsEnabled(off)) << "capability 0x" << std::hex << off;
  }
  GLfloat clear[4], colour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), (std::vector<GLfloat>{0, 0, 0, 0}));
  EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat>{1, 1, 1, 1}));
  EXPECT_EQ(gl.swaps(), 0) << "start-up draws nothing";
}

TEST_F(RendererTest, ResizeSetsViewportAndPerspectiveTimesLookAtThenDraws) {
  SetUpScene();
  Form_Resize(state, scene, gl, 400, 200);
  // gluLookAt from (0, 0, 5) towards the origin, y up, is a shift by -5 in z.
  const Matrix look_at = Translation(0, 0, -5);
  ExpectMatrixNear(GlMatrix(GL_PROJECTION_MATRIX), Multiply(Perspective(40, 2, 1, 40), look_at),
                   1e-5);
  EXPECT_EQ(Viewport(), (std::vector<GLint>{0, 0, 400, 200}));
  EXPECT_EQ(GlInteger(GL_MATRIX_MODE), GL_MODELVIEW);
  // The eye position lives in the projection: the model-view is untouched.
  ExpectMatrixNear(GlMatrix(GL_MODELVIEW_MATRIX), Translation(0, 0, -4));
  EXPECT_EQ(gl.swaps(), 1);
}

TEST_F(RendererTest, ResizeWithoutAreaKeepsTheProjectionAndSetsOnlyTheViewport) {
  SetUpScene();
  Form_Resize(state, scene, gl, 400, 200);
  while (glGetError() != GL_NO_ERROR) {
  }
  const Matrix before = GlMatrix(GL_PROJECTION_MATRIX);
  Form_Resize(state, scene, gl, 400, 0);
  ExpectMatrixNear(GlMatrix(GL_PROJECTION_MATRIX), before, 0);
  EXPECT_EQ(Viewport(), (std::vector<GLint>{0, 0, 400, 0}));
  Form_Resize(state, scene, gl, 0, 300);
  ExpectMatrixNear(GlMatrix(GL_PROJECTION_MATRIX), before, 0);
  EXPECT_EQ(GlInteger(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RendererTest, DirtyPaintBuildsTranslateTimesRotationTimesScale) {
  SetUpScene();
  state.Orientation = {0.1f, 0.2f, 0.3f, 0.9f};
  NormalizeQuaternion(state.Orientation);
  state.ScaleFactor = 1.5f;
  state.MatrixDirty = true;
  Form_Paint(state, scene, gl);

  Matrix16 rotation;
  RotationMatrix(rotation, state.Orientation);
  ExpectMatrixNear(GlMatrix(GL_MODELVIEW_MATRIX),
                   Multiply(Multiply(Translation(0, 0, -4), FromFloats(rotation)), Scaling(1.5)));
  EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 2);
  EXPECT_FALSE(state.MatrixDirty);
  EXPECT_EQ(state.ListBuilt, 1);
  EXPECT_TRUE(glIsList(kCubeList));
  EXPECT_EQ(gl.swaps(), 1);
  // The first rebuild pops the lone base matrix: GL records the underflow
  // and leaves the stack as it was; the push then copies the base.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_STACK_UNDERFLOW));

  state.MatrixDirty = true;
  Form_Paint(state, scene, gl);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "later rebuilds pop the copy";
  glPopMatrix();
  ExpectMatrixNear(GlMatrix(GL_MODELVIEW_MATRIX), Translation(0, 0, -4));
}

TEST_F(RendererTest, NormalizeIsOffExactlyAtScaleOne) {
  SetUpScene();
  const struct {
    float scale;
    bool normalize;
  } cases[] = {{1.5f, true}, {1.0f, false}, {0.5f, true}, {1.0000001f, true},
               {0.0f, true}, {-1.0f, true}, {1.0f, false}};
  for (const auto& c : cases) {
    state.ScaleFactor = c.scale;
    state.MatrixDirty = true;
    Form_Paint(state, scene, gl);
    EXPECT_EQ(glIsEnabled(GL_NORMALIZE), c.normalize ? GL_TRUE : GL_FALSE) << "scale " << c.scale;
  }
}

TEST_F(RendererTest, AThousandSpinFramesKeepTheStackAtDepthTwo) {
  SetUpScene();
  StartSpin();
  GLint deepest = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    SpinStep(state, window);
    deepest = std::max(deepest, GlInteger(GL_MODELVIEW_STACK_DEPTH));
  }
  EXPECT_EQ(deepest, 2);
  EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 2);
  EXPECT_EQ(gl.swaps(), 1000);
  Matrix16 rotation;
  RotationMatrix(rotation, state.Orientation);
  ExpectMatrixNear(GlMatrix(GL_MODELVIEW_MATRIX),
                   Multiply(Translation(0, 0, -4), FromFloats(rotation)), 1e-5);
}

// The frame loop runs thousands of times a second: nothing of ours may
// allocate in it, rebuilding the transform or not. The warm-up lets Mesa
// compile (and allocate for) the pipeline variants these frames need.
TEST_F(RendererTest, FramesAllocateNothing) {
  SetUpScene();
  StartSpin();
  for (int frame = 0; frame < 20; ++frame) {
    SpinStep(state, window);
    Form_Paint(state, scene, gl);
  }
  const long before = AllocationCount();
  for (int frame = 0; frame < 100; ++frame) {
    SpinStep(state, window);
    Form_Paint(state, scene, gl);
  }
  EXPECT_EQ(AllocationCount() - before, 0);
}

// A paint that replays the list must leave the model-view alone: a marker
// put on the top matrix survives it, where a rebuild would overwrite it.
TEST_F(RendererTest, CleanPaintsReplayTheListWithoutTouchingTheStack) {
  SetUpScene();
  StartSpin();
  SpinStep(state, window);
  ASSERT_FALSE(state.MatrixDirty);
  glTranslatef(7, 0, 0);
  const Matrix marked = GlMatrix(GL_MODELVIEW_MATRIX);

  Form_Paint(state, scene, gl);
  Form_Paint(state, scene, gl);
  ExpectMatrixNear(GlMatrix(GL_MODELVIEW_MATRIX), marked, 0);
  EXPECT_EQ(GlInteger(GL_MODELVIEW_STACK_DEPTH), 2);
  EXPECT_EQ(state.ListBuilt, 1);
  EXPECT_EQ(gl.swaps(), 3);
}

TEST_F(RendererTest, ReplayedListClearsAndRedrawsTheSameFrame) {
  SetUpScene();
  Form_Paint(state, scene, gl);
  const std::uint32_t centre = gl.PixelAt(kWidth / 2, kHeight / 2);
  glClearColor(0, 0, 1, 0);  // would show if the replay did not clear
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(0, 0, 0, 0);
  Form_Paint(state, scene, gl);
  EXPECT_EQ(gl.PixelAt(kWidth / 2, kHeight / 2), centre);
  EXPECT_EQ(gl.PixelAt(2, 2), 0u);
}

// The front face (z = +1) lies at eye depth 3 under the start-up frustum, so
// it covers the middle third of the viewport on each axis. Its top edge
// carries texture row 0, the first row of the buffer (the picture's bottom
// row); each texel fills one quadrant, unfiltered and undimmed (GL_NEAREST,
// GL_DECAL).
TEST_F(RendererTest, FrontFaceShowsEachTexelInItsQuadrantExactly) {
  SetUpScene();
  Form_Paint(state, scene, gl);
  const int left = kWidth * 5 / 12, right = kWidth * 7 / 12;    // quarter points of the face
  const int lower = kHeight * 5 / 12, upper = kHeight * 7 / 12;  // counted from the bottom
  EXPECT_EQ(gl.PixelAt(left, upper), kRed);
  EXPECT_EQ(gl.PixelAt(right, upper), kGreen);
  EXPECT_EQ(gl.PixelAt(left, lower), kBlue);
  EXPECT_EQ(gl.PixelAt(right, lower), kWhite);
  EXPECT_EQ(gl.PixelAt(kWidth / 2 - kWidth / 5, kHeight / 2), 0u) << "outside the face: black";
}

// A picture changed while the viewer runs replaces the image of the same
// texture object: replaying the compiled list, which binds that object,
// shows the new image with the parameters the scene set-up chose.
TEST_F(RendererTest, ReplacedTextureImageShowsThroughTheSameListAndParameters) {
  SetUpScene();
  Form_Paint(state, scene, gl);
  ASSERT_EQ(gl.PixelAt(kWidth / 2 - 20, kHeight / 2 + 20), kRed);
  const GLint first = GlInteger(GL_TEXTURE_BINDING_2D);
  ASSERT_NE(first, 0) << "a texture object of its own, not GL's default";
  // 1 x 2: bottom green, top blue.
  ASSERT_FALSE(scene.textures.Replace({TextureImage{1, 2, {0, 0xFF, 0, 0, 0, 0xFF}}}, FaceSlots{},
                                      FaceMapping::Repeated, state.ListBuilt));
  EXPECT_EQ(state.ListBuilt, 1) << "one picture on six faces keeps its object and its list";
  Form_Paint(state, scene, gl);
  EXPECT_EQ(gl.PixelAt(kWidth / 2 - 20, kHeight / 2 + 20), kGreen);
  EXPECT_EQ(gl.PixelAt(kWidth / 2 + 20, kHeight / 2 - 20), kBlue);
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_NEAREST);
  EXPECT_EQ(GlInteger(GL_TEXTURE_BINDING_2D), first) << "still the one texture object";
}

TEST_F(RendererTest, TextureOverTheLimitIsScaledDownToFit) {
  // 4 x 2: two red columns, then two blue; fitted into 2 x 2 the halves stay pure.
  std::vector<std::uint8_t> rgb;
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 4; ++x) {
      const bool red = x < 2;
      rgb.insert(rgb.end(), {std::uint8_t(red ? 0xFF : 0), 0, std::uint8_t(red ? 0 : 0xFF)});
    }
  }
  SetTexture(4, 2, rgb);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  ASSERT_TRUE(UploadTexture(state, 2));
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  std::vector<std::uint8_t> texels(12);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(texels, (std::vector<std::uint8_t>{0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF}));
}

// Uneven boxes, where filters differ: the texels are our box filter's, and
// nothing larger than the scaled copy is allocated for them.
TEST_F(RendererTest, TextureOverTheLimitIsBoxFilteredIntoTheScaledCopyAlone) {
  constexpr int kWidth = 67, kHeight = 41, kSide = 16;
  std::vector<std::uint8_t> rgb(3 * kWidth * kHeight);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 37 % 251);
  SetTexture(kWidth, kHeight, rgb);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  test::ResetLargestAllocation();
  ASSERT_TRUE(UploadTexture(state, kSide));
  EXPECT_LE(test::LargestAllocation(), std::size_t{3 * kSide * kSide});
  std::vector<std::uint8_t> texels(3 * kSide * kSide);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(texels, BoxScaled(rgb.data(), kWidth, kHeight, kSide, kSide));
}

TEST_F(RendererTest, TextureWithinTheLimitIsUploadedAtItsOwnSize) {
  SetTexture(100, 60, std::vector<std::uint8_t>(3 * 100 * 60, 0x80));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  ASSERT_TRUE(UploadTexture(state, GlInteger(GL_MAX_TEXTURE_SIZE)));
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 60);
}

TEST_F(RendererTest, TextureWhoseBufferDoesNotMatchItsSizeIsRefused) {
  SetTexture(3, 3, std::vector<std::uint8_t>(26));
  EXPECT_FALSE(UploadTexture(state, 16));
  SetTexture(0, 0, {});
  EXPECT_FALSE(UploadTexture(state, 16));
}

}  // namespace
}  // namespace texcube::test
