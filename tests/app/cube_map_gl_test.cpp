// Cube maps drawn by the real GL: which face shows where, upright and
// unmirrored, from outside and from inside, at the start and after quarter
// turns by the arrow keys, and the texels on both sides of the edges the
// turns bring to the middle of the window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/cube_scene.h"
#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "core/mouse_interaction.h"
#include "core/view_commands.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"

namespace texcube::test {
namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 306;
enum Face { kPosX, kNegX, kPosY, kNegY, kPosZ, kNegZ };
enum Corner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };
const char* const kFaceNames[6] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};

// Each face a 2 x 2 picture of four colours of its own.
std::uint32_t Colour(int face, int corner) {
  return (static_cast<std::uint32_t>(40 * face + 20) << 16) | ((60u * corner + 30) << 8) | 200u;
}

TextureImage FacePicture(int face) {
  std::vector<std::uint8_t> texels;
  texels.reserve(12);
  // Bottom row first: bottom-left, bottom-right, top-left, top-right.
  for (int corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight}) {
    const std::uint32_t c = Colour(face, corner);
    for (int shift : {16, 8, 0}) texels.push_back(std::uint8_t(c >> shift));
  }
  return TextureImage{2, 2, std::move(texels)};
}

struct Press {
  TurnDirection direction;
  int times;  // of 15 degrees
};

class CubeMapGlTest : public ::testing::TestWithParam<bool> {
 protected:
  CubeMapGlTest() {
    StartInteraction(state, size);
    state.TextureWidth = 2;
    state.TextureHeight = 2;
    state.TextureData = FacePicture(kPosX).texels;
    EXPECT_TRUE(SetupScene(state, scene, kWidth, kHeight));
    std::vector<TextureImage> faces;
    for (int face = 0; face < 6; ++face) faces.push_back(FacePicture(face));
    EXPECT_FALSE(scene.textures.Replace(faces, {0, 1, 2, 3, 4, 5}, FaceMapping::CubeMap,
                                        state.ListBuilt));
    if (inside()) SetEyePosition(scene, state, true, 75, kWidth, kHeight);
  }

  bool inside() const { return GetParam(); }

  void Draw(const Press& press) {
    for (int k = 0; k < press.times; ++k) Turn(state, size, press.direction, kTurnDegrees);
    Form_Paint(state, scene, gl);
  }

  // Well inside the face in front of the eye: a quarter of its width from the
  // middle of the window, which the face ahead covers from inside.
  std::uint32_t Seen(int corner) const {
    const int dx = inside() ? kWidth / 8 : kWidth / 12;
    const int dy = inside() ? kHeight / 8 : kHeight / 12;
    const bool left = corner == kTopLeft || corner == kBottomLeft;
    const bool top = corner == kTopLeft || corner == kTopRight;
    return gl.PixelAt(kWidth / 2 + (left ? -dx : dx), kHeight / 2 + (top ? dy : -dy));
  }

  GlTestContext gl{kWidth, kHeight};
  FakeWindow size{kWidth, kHeight};
  ViewerState state;
  CubeScene scene;
};

// Outside, a turn brings the face on that side to the front; inside, the
// scene follows the pointer, so the same turn brings the same face ahead.
TEST_P(CubeMapGlTest, EachQuarterTurnBringsItsFaceAheadUpright) {
  const struct {
    Press press;
    int face;
  } cases[] = {
      {{TurnDirection::Right, 0}, kPosZ}, {{TurnDirection::Right, 6}, kNegX},
      {{TurnDirection::Left, 6}, kPosX},  {{TurnDirection::Right, 12}, kNegZ},
      {{TurnDirection::Up, 6}, kNegY},    {{TurnDirection::Down, 6}, kPosY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kFaceNames[c.face]) + (inside() ? " inside" : " outside"));
    ResetView(state, size);
    Draw(c.press);
    for (int corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
      EXPECT_EQ(Seen(corner), Colour(c.face, corner)) << "corner " << corner;
    }
  }
}

// Turned by 45 degrees the edge between two faces faces the eye: the texels
// just either side of the middle must be the ones the fold puts together.
TEST_P(CubeMapGlTest, EdgesBroughtToTheMiddleJoinTheTexelsTheFoldJoins) {
  const struct {
    Press press;
    bool vertical;                 // the edge runs up the window
    int first_face, first_corners[2];   // left of (or above) the edge
    int second_face, second_corners[2];  // right of (or below) it
  } cases[] = {
      {{TurnDirection::Right, 3}, true, kNegX, {kTopRight, kBottomRight}, kPosZ,
       {kTopLeft, kBottomLeft}},
      {{TurnDirection::Right, 9}, true, kNegZ, {kTopRight, kBottomRight}, kNegX,
       {kTopLeft, kBottomLeft}},
      {{TurnDirection::Right, 15}, true, kPosX, {kTopRight, kBottomRight}, kNegZ,
       {kTopLeft, kBottomLeft}},
      {{TurnDirection::Right, 21}, true, kPosZ, {kTopRight, kBottomRight}, kPosX,
       {kTopLeft, kBottomLeft}},
      {{TurnDirection::Down, 3}, false, kPosY, {kBottomLeft, kBottomRight}, kPosZ,
       {kTopLeft, kTopRight}},
      {{TurnDirection::Up, 3}, false, kPosZ, {kBottomLeft, kBottomRight}, kNegY,
       {kTopLeft, kTopRight}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kFaceNames[c.first_face]) + " | " + kFaceNames[c.second_face] +
                 (inside() ? " inside" : " outside"));
    ResetView(state, size);
    Draw(c.press);
    constexpr int kNear = 4, kAlong = 12;
    for (int k = 0; k < 2; ++k) {
      const int along = k == 0 ? kAlong : -kAlong;  // first the upper (or left) end
      if (c.vertical) {
        EXPECT_EQ(gl.PixelAt(kWidth / 2 - kNear, kHeight / 2 + along),
                  Colour(c.first_face, c.first_corners[k]));
        EXPECT_EQ(gl.PixelAt(kWidth / 2 + kNear, kHeight / 2 + along),
                  Colour(c.second_face, c.second_corners[k]));
      } else {
        EXPECT_EQ(gl.PixelAt(kWidth / 2 - along, kHeight / 2 + kNear),
                  Colour(c.first_face, c.first_corners[k]));
        EXPECT_EQ(gl.PixelAt(kWidth / 2 - along, kHeight / 2 - kNear),
                  Colour(c.second_face, c.second_corners[k]));
      }
    }
  }
}

std::string EyeName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Inside" : "Outside";
}

// Values, not Bool(): Xlib defines Bool as a macro.
INSTANTIATE_TEST_SUITE_P(Eye, CubeMapGlTest, ::testing::Values(false, true), EyeName);

}  // namespace
}  // namespace texcube::test
