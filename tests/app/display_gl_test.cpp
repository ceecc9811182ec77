// The display settings drawn by the real GL: a picture with alpha over the
// checkerboard, over the background, with alpha ignored and alpha alone;
// each channel alone; nearest against linear filtering; the mip chain on a
// minified face; the tiling; and the texel pick agreeing with the pixels.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "app/frame/cube_scene.h"
#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "core/mouse_interaction.h"
#include "core/texel_pick.h"
#include "core/view_commands.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"
#include "trackball/trackball.h"

namespace texcube::test {
namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 306;
// Quarter points of the front face, y from the bottom of the window.
constexpr int kLeft = kWidth * 5 / 12, kRight = kWidth * 7 / 12;
constexpr int kLower = kHeight * 5 / 12, kUpper = kHeight * 7 / 12;

// Bottom row first: opaque red, transparent green; half-transparent blue,
// opaque white. The front face shows the bottom row at its top.
const std::vector<std::uint8_t> kRgba = {255, 0, 0, 255, 0, 255, 0, 0,
                                         0, 0, 255, 128, 255, 255, 255, 255};
const std::vector<std::uint8_t> kRgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

bool Near(std::uint32_t pixel, int r, int g, int b) {
  return std::abs(Channel(pixel, 16) - r) <= 1 && std::abs(Channel(pixel, 8) - g) <= 1 &&
         std::abs(Channel(pixel, 0) - b) <= 1;
}

class DisplayGlTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::uint8_t>& texels, int channels, int side = 2) {
    StartInteraction(state, size);
    state.TextureWidth = static_cast<float>(side);
    state.TextureHeight = static_cast<float>(side);
    state.TextureChannels = static_cast<std::uint8_t>(channels);
    state.TextureData = texels;
    ASSERT_TRUE(SetupScene(state, scene, kWidth, kHeight));
    TextureImage image{side, side, texels, channels};
    ASSERT_FALSE(scene.textures.Replace({image}, FaceSlots{}, FaceMapping::Repeated, state.ListBuilt));
  }

  void Show(const DisplaySettings& settings) {
    SetDisplaySettings(scene, state, settings);
    Form_Paint(state, scene, gl);
  }

  // Upper-left, upper-right, lower-left, lower-right quarter of the face.
  std::vector<std::uint32_t> Quarters() const {
    return {gl.PixelAt(kLeft, kUpper), gl.PixelAt(kRight, kUpper), gl.PixelAt(kLeft, kLower),
            gl.PixelAt(kRight, kLower)};
  }

  GlTestContext gl{kWidth, kHeight};
  FakeWindow size{kWidth, kHeight};
  ViewerState state;
  CubeScene scene;
};

TEST_F(DisplayGlTest, AlphaOverTheCheckerboardTheBackgroundIgnoredOrAlone) {
  Start(kRgba, 4);
  DisplaySettings d;
  Show(d);
  auto q = Quarters();
  EXPECT_EQ(q[0], 0xFF0000u) << "opaque red as it is";
  EXPECT_TRUE(q[1] == 0x666666u || q[1] == 0x999999u) << std::hex << q[1] << ": the checkerboard";
  const int grey = Channel(gl.PixelAt(kLeft, kLower), 16);
  EXPECT_TRUE(grey > 40 && grey < 80) << "half blue over grey " << grey;
  EXPECT_EQ(q[3], 0xFFFFFFu);
  // Under the transparent quarter, both greys in squares fixed on the face.
  std::set<std::uint32_t> greys;
  for (int x = kWidth / 2 + 3; x < kWidth * 2 / 3 - 3; ++x) greys.insert(gl.PixelAt(x, kUpper));
  EXPECT_EQ(greys, (std::set<std::uint32_t>{0x666666u, 0x999999u}));

  d.alpha = AlphaView::Solid;
  Show(d);
  q = Quarters();
  EXPECT_EQ(q[1], 0u) << "transparent over the black background";
  EXPECT_TRUE(Near(q[2], 0, 0, 128)) << std::hex << q[2];
  d.alpha = AlphaView::Ignored;
  Show(d);
  EXPECT_EQ(Quarters(), (std::vector<std::uint32_t>{0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu}));
  d.alpha = AlphaView::AlphaAsGrey;
  Show(d);
  EXPECT_EQ(Quarters(), (std::vector<std::uint32_t>{0xFFFFFFu, 0u, 0x808080u, 0xFFFFFFu}));
}

TEST_F(DisplayGlTest, EachChannelAloneAsOpaqueGrey) {
  Start(kRgba, 4);
  const struct {
    ChannelView channel;
    std::vector<std::uint32_t> quarters;
  } cases[] = {
      {ChannelView::Red, {0xFFFFFFu, 0u, 0u, 0xFFFFFFu}},
      {ChannelView::Green, {0u, 0xFFFFFFu, 0u, 0xFFFFFFu}},  // whatever its alpha says
      {ChannelView::Blue, {0u, 0u, 0xFFFFFFu, 0xFFFFFFu}},
      {ChannelView::Alpha, {0xFFFFFFu, 0u, 0x808080u, 0xFFFFFFu}},
  };
  for (const auto& c : cases) {
    DisplaySettings d;
    d.channel = c.channel;
    Show(d);
    EXPECT_EQ(Quarters(), c.quarters) << static_cast<int>(c.channel);
  }
}

TEST_F(DisplayGlTest, AnOpaquePictureLooksTheSameWhateverAlphaSays) {
  Start(kRgb, 3);
  Show(DisplaySettings{});
  const auto as_before = Quarters();
  EXPECT_EQ(as_before, (std::vector<std::uint32_t>{0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu}));
  for (AlphaView alpha : {AlphaView::Solid, AlphaView::Ignored, AlphaView::Checkerboard}) {
    DisplaySettings d;
    d.alpha = alpha;
    Show(d);
    EXPECT_EQ(Quarters(), as_before) << static_cast<int>(alpha);
  }
}

TEST_F(DisplayGlTest, LinearBlendsTheTexelsWhereNearestTakesOne) {
  Start(kRgb, 3);
  DisplaySettings d;
  Show(d);
  const std::uint32_t nearest = gl.PixelAt(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(nearest == 0xFF0000u || nearest == 0x00FF00u || nearest == 0x0000FFu ||
              nearest == 0xFFFFFFu);
  d.linear = true;
  Show(d);
  const std::uint32_t middle = gl.PixelAt(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(Near(middle, 128, 128, 128) || std::abs(Channel(middle, 16) - 128) < 20)
      << std::hex << middle << ": the four texels mixed";
  // Linear clamps to the edge texel: the face's corner is red, not a mix
  // with a border colour.
  EXPECT_EQ(gl.PixelAt(kWidth / 3 + 2, kHeight * 2 / 3 - 2) & 0xF0F0F0u, 0xF00000u & 0xF0F0F0u);
}

// Sixteen texels across a face a few pixels wide: without mipmaps a pixel
// takes one red or green texel; with them, a level where red and green are
// mixed.
TEST_F(DisplayGlTest, AMinifiedFaceTakesTheMipChain) {
  constexpr int kSide = 16;
  std::vector<std::uint8_t> stripes;
  for (int k = 0; k < kSide * kSide; ++k) {
    const bool red = k % 2 == 0;
    stripes.insert(stripes.end(), {std::uint8_t(red ? 255 : 0), std::uint8_t(red ? 0 : 255), 0});
  }
  Start(stripes, 3, kSide);
  state.ScaleFactor = 0.05f;
  state.MatrixDirty = true;
  DisplaySettings d;
  Show(d);
  const std::uint32_t single = gl.PixelAt(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(single == 0xFF0000u || single == 0x00FF00u) << std::hex << single;
  d.mipmaps = true;
  Show(d);
  EXPECT_TRUE(Near(gl.PixelAt(kWidth / 2, kHeight / 2), 128, 128, 0))
      << std::hex << gl.PixelAt(kWidth / 2, kHeight / 2);
}

// Along a row through the face's upper half: red and green alternate once
// for each copy across it.
TEST_F(DisplayGlTest, TilingPutsNCopiesAcrossTheFace) {
  Start(kRgb, 3);
  for (int tiling : {1, 2, 3}) {
    DisplaySettings d;
    d.tiling = tiling;
    Show(d);
    int runs = 0;
    std::uint32_t previous = 0;
    for (int x = kWidth / 3 + 2; x < kWidth * 2 / 3 - 2; ++x) {
      const std::uint32_t p = gl.PixelAt(x, kHeight / 2 + kHeight / 6 - 3);
      if (p != previous) ++runs;
      previous = p;
    }
    EXPECT_EQ(runs, 2 * tiling) << tiling;
  }
}

// The pick names the texel whose colour the frame shows at that pixel.
TEST_F(DisplayGlTest, ThePickedTexelIsTheOneDrawnThere) {
  constexpr int kSide = 4;
  std::vector<std::uint8_t> texels;
  for (int k = 0; k < kSide * kSide; ++k) {
    texels.insert(texels.end(), {std::uint8_t(40 + 12 * k), std::uint8_t(250 - 9 * k), 77});
  }
  Start(texels, 3, kSide);
  Float4 turns[3];
  turns[0] = {0, 0, 0, 1};
  TrackballRotation(turns[1], 0, 0, 0.4f, 0.3f);
  TrackballRotation(turns[2], 0.2f, -0.1f, -0.5f, 0.4f);
  int compared = 0, on_cube = 0;
  for (const Float4& turn : turns) {
    state.Orientation = turn;
    state.MatrixDirty = true;
    Form_Paint(state, scene, gl);
    PickScene pick;
    pick.width = kWidth;
    pick.height = kHeight;
    pick.eye = EyeOf(scene);
    pick.orientation = turn;
    pick.sizes = {{kSide, kSide}};
    for (int py = 60; py < 250; py += 17) {
      for (int px = 70; px < 260; px += 19) {
        const auto texel = PickTexel(pick, static_cast<float>(px), static_cast<float>(py));
        const std::uint32_t pixel = gl.PixelAt(px, kHeight - 1 - py);
        if (!texel) {
          EXPECT_EQ(pixel, 0u) << px << "," << py << ": off the cube is black";
          continue;
        }
        const int k = texel->row * kSide + texel->column;
        const std::uint32_t expected = (std::uint32_t(40 + 12 * k) << 16) |
                                       (std::uint32_t(250 - 9 * k) << 8) | 77u;
        // A pixel on a texel's edge may go either way; count the agreements.
        ++on_cube;
        if (pixel == expected) ++compared;
      }
    }
  }
  EXPECT_GT(compared, on_cube * 95 / 100) << compared << " of " << on_cube << " on the cube";
}

}  // namespace
}  // namespace texcube::test
