// Big pictures going up a slice a frame, against Mesa's real GL: every
// texel lands where it belongs on both routes, the spinning cube shows the
// old picture until the last slice and the new one from that frame on, a
// newer picture drops an unfinished one, the object a switch leaves takes
// the next picture, and a small one still goes up at once.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "app/frame/sliced_upload.h"
#include "app/frame/texture_upload.h"
#include "core/mouse_interaction.h"
#include "image/box_scale.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"

namespace texcube::test {
namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 306;
constexpr std::uint32_t kOld = 0x204060, kNew = 0xC08020, kNewer = 0x30D090, kSmall = 0xF0F0F0;

// One picture's rows: each texel says its row and column, so a slice sent
// to the wrong rows shows.
TextureImage Ramp(int width, int height, int channels) {
  TextureImage image{width, height, {}, channels};
  image.texels.reserve(image.texel_bytes());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.texels.insert(image.texels.end(), {std::uint8_t(y), std::uint8_t(y >> 8),
                                               std::uint8_t(x)});
      if (channels == 4) image.texels.push_back(std::uint8_t(x + y));
    }
  }
  return image;
}

TextureImage Solid(int width, int height, std::uint32_t rgb) {
  const std::uint8_t texel[3] = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8),
                                 std::uint8_t(rgb)};
  TextureImage image{width, height, std::vector<std::uint8_t>(std::size_t{3} * width * height)};
  for (std::size_t k = 0; k < image.texels.size(); ++k) image.texels[k] = texel[k % 3];
  return image;
}

// 1024 texels wide, and tall enough for two and a half slices.
constexpr int kWide = 1024;
constexpr int kRowsPerSlice = static_cast<int>(SlicedUpload::kSliceBytes / (3 * kWide));
// The first frame after the start makes the storage alone.
constexpr int kFramesOfBig = 1 + 3;
TextureImage Big(std::uint32_t rgb) { return Solid(kWide, kRowsPerSlice * 5 / 2, rgb); }

// The texture objects alive among the first names the GL hands out.
std::set<GLuint> LiveTextures() {
  std::set<GLuint> live;
  for (GLuint name = 1; name < 512; ++name) {
    if (glIsTexture(name)) live.insert(name);
  }
  return live;
}

class SlicedRouteTest : public ::testing::TestWithParam<SliceRoute> {
 protected:
  SlicedRouteTest() { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }
  GlTestContext gl{16, 16};
};

TEST_P(SlicedRouteTest, EveryTexelLandsInItsRowWhateverTheSliceBoundaries) {
  const GLint max_side = MaxTextureSide();
  const struct {
    int width, height, channels;
  } cases[] = {
      {kWide, kRowsPerSlice * 5 / 2, 3},   // a part slice last
      {kWide, kRowsPerSlice * 2, 4},       // whole slices, alpha
      {kWide * 3, kRowsPerSlice / 2, 3},   // fewer rows a slice
      {max_side + 1, 70, 3},               // fitted to the GL's limit first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::vector<TextureImage> images{Ramp(c.width, c.height, c.channels)};
    ASSERT_TRUE(SlicedUpload::Worth(images, max_side));
    SlicedUpload upload;
    ASSERT_TRUE(upload.Begin(images, {}, FaceMapping::Repeated, max_side, GetParam()));
    int slices = 1;
    while (!upload.Step()) ++slices;
    EXPECT_GT(slices, 1);
    const SlicedUpload::Finished done = upload.Take();
    ASSERT_EQ(done.pictures.size(), 1u);
    EXPECT_EQ(done.pictures[0].width, c.width) << "the size as decoded";
    const int fit_width = std::min(c.width, max_side), fit_height = std::min(c.height, max_side);
    const std::vector<std::uint8_t> expected =
        fit_width == c.width ? images[0].texels
                             : BoxScaled(images[0].texels.data(), c.width, c.height, fit_width,
                                         fit_height, c.channels);
    EXPECT_TRUE(StoredTexels(done.pictures[0].object, c.channels == 4 ? GL_RGBA : GL_RGB) ==
                expected);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDeleteTextures(1, &done.pictures[0].object);
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, SlicedRouteTest,
                         ::testing::Values(SliceRoute::PixelBuffer, SliceRoute::Direct),
                         [](const auto& info) {
                           return info.param == SliceRoute::PixelBuffer ? "PixelBuffer"
                                                                        : "Direct";
                         });

TEST(SlicedUploadWorth, OnlyEightBitPicturesOverOneSliceAreSliced) {
  EXPECT_TRUE(SlicedUpload::Worth({Big(kNew)}, 16384));
  EXPECT_FALSE(SlicedUpload::Worth({Solid(kWide, kRowsPerSlice, kNew)}, 16384))
      << "exactly one slice goes up whole";
  EXPECT_TRUE(SlicedUpload::Worth({Solid(kWide, kRowsPerSlice / 2, kNew),
                                   Solid(kWide, kRowsPerSlice / 2 + 1, kNew)}, 16384))
      << "six faces count together";
  EXPECT_FALSE(SlicedUpload::Worth({Solid(kWide * 4, 1024, kNew)}, 256)) << "fitted first";
  TextureImage hdr = Big(kNew);
  hdr.hdr = std::make_shared<const std::vector<float>>();
  EXPECT_FALSE(SlicedUpload::Worth({hdr}, 16384));
  TextureImage blocks{kWide, kRowsPerSlice * 4, {}};
  blocks.blocks = std::make_shared<const BlockPicture>();
  EXPECT_FALSE(SlicedUpload::Worth({blocks}, 16384));
}

// The viewer's frame as the window draws it on request: one slice, then the
// cube.
class SlicingWindow : public ViewerWindow {
 public:
  SlicingWindow(ViewerState& state, CubeScene& scene, GlTestContext& gl)
      : state_(state), scene_(scene), gl_(gl) {}
  float ClientWidth() const override { return kWidth; }
  float ClientHeight() const override { return kHeight; }
  void DrawFrame() override {
    scene_.textures.UploadSlice(state_.ListBuilt);
    Form_Paint(state_, scene_, gl_);
  }

 private:
  ViewerState& state_;
  CubeScene& scene_;
  GlTestContext& gl_;
};

class SlicedFacesTest : public ::testing::Test {
 protected:
  SlicedFacesTest() {
    FakeWindow size(kWidth, kHeight);
    StartInteraction(state, size);
    const TextureImage old = Solid(2, 2, kOld);
    state.TextureWidth = state.TextureHeight = 2;
    state.TextureData = old.texels;
    EXPECT_TRUE(SetupScene(state, scene, kWidth, kHeight));
  }

  std::optional<std::string> Replace(const TextureImage& image) {
    return scene.textures.ReplaceInSlices({image}, {}, FaceMapping::Repeated, state.ListBuilt);
  }

  // A left drag of 10 pixels from the centre: the cube turns about y.
  void StartSpin() {
    Form_MouseDown(state, kLeftButton, 0, kWidth / 2.0f, kHeight / 2.0f);
    Form_MouseMove(state, window, kLeftButton, 0, kWidth / 2.0f + 10, kHeight / 2.0f);
    Form_MouseUp(state, kLeftButton, 0, kWidth / 2.0f + 10, kHeight / 2.0f);
    ASSERT_TRUE(state.Spinning);
  }

  std::uint32_t Centre() const { return gl.PixelAt(kWidth / 2, kHeight / 2); }

  GlTestContext gl{kWidth, kHeight};
  ViewerState state;
  CubeScene scene;
  SlicingWindow window{state, scene, gl};
};

TEST_F(SlicedFacesTest, SpinFramesShowTheOldPictureUntilTheLastSliceAndTheNewOneFromIt) {
  window.DrawFrame();
  StartSpin();
  ASSERT_FALSE(Replace(Big(kNew)));
  EXPECT_TRUE(scene.textures.uploading());
  for (int frame = 1; frame < kFramesOfBig; ++frame) {
    const Float4 before = state.Orientation;
    SpinStep(state, window);
    EXPECT_EQ(Centre(), kOld) << "frame " << frame;
    EXPECT_NE(state.Orientation, before) << "the cube keeps turning";
  }
  const int swaps = gl.swaps();
  SpinStep(state, window);
  EXPECT_EQ(gl.swaps(), swaps + 1);
  EXPECT_EQ(Centre(), kNew) << "the frame of the last slice shows the new picture";
  EXPECT_FALSE(scene.textures.uploading());
  SpinStep(state, window);
  EXPECT_EQ(Centre(), kNew);
}

TEST_F(SlicedFacesTest, TheTexelReadoutNamesNothingWhileSlicesGoUp) {
  window.DrawFrame();
  ASSERT_FALSE(Replace(Big(kNew)));
  EXPECT_FALSE(scene.textures.TexelAt(0, 0, 0)) << "neither the old picture nor the new";
  scene.textures.FinishUpload(state.ListBuilt);
  const auto texel = scene.textures.TexelAt(0, 5, kRowsPerSlice * 2 + 5);
  ASSERT_TRUE(texel);
  EXPECT_EQ(texel->rgba, (std::array<std::uint8_t, 4>{0xC0, 0x80, 0x20, 0xFF}));
}

TEST_F(SlicedFacesTest, ANewerPictureDropsTheUnfinishedOneAndItsObject) {
  window.DrawFrame();
  const std::set<GLuint> shown = LiveTextures();
  ASSERT_FALSE(Replace(Big(kNew)));
  window.DrawFrame();
  ASSERT_FALSE(Replace(Big(kNewer)));
  EXPECT_EQ(LiveTextures().size(), shown.size() + 1) << "one texture extra while switching";
  // Into the dropped one's object: no storage to make.
  for (int frame = 2; frame < kFramesOfBig; ++frame) {
    window.DrawFrame();
    EXPECT_EQ(Centre(), kOld) << "the newer one starts from its first slice; frame " << frame;
  }
  window.DrawFrame();
  EXPECT_EQ(Centre(), kNewer);
  EXPECT_EQ(LiveTextures().size(), shown.size() + 1) << "the old object is kept as a spare";

  ASSERT_FALSE(Replace(Big(kNew)));
  window.DrawFrame();
  ASSERT_FALSE(Replace(Solid(4, 4, kSmall)));
  EXPECT_FALSE(scene.textures.uploading());
  for (int frame = 0; frame < kFramesOfBig + 1; ++frame) {
    window.DrawFrame();
    EXPECT_EQ(Centre(), kSmall) << "the dropped picture never lands; frame " << frame;
  }
  EXPECT_EQ(LiveTextures().size(), shown.size()) << "the dropped object and the spare are gone";
}

// The object a switch leaves is the next upload's storage, so that upload
// has no frame of making storage alone; a cube at rest drops the spares.
TEST_F(SlicedFacesTest, AChangeAfterASwitchSlicesIntoTheObjectItLeft) {
  window.DrawFrame();
  const std::size_t shown = LiveTextures().size();
  ASSERT_FALSE(Replace(Big(kNew)));
  scene.textures.FinishUpload(state.ListBuilt);
  const GLuint left = scene.textures.ForFace(0);
  ASSERT_FALSE(Replace(Big(kNewer)));
  scene.textures.FinishUpload(state.ListBuilt);
  ASSERT_NE(scene.textures.ForFace(0), left);

  ASSERT_FALSE(Replace(Big(kNew)));
  for (int frame = 2; frame < kFramesOfBig; ++frame) {
    window.DrawFrame();
    EXPECT_EQ(Centre(), kNewer) << "frame " << frame;
  }
  window.DrawFrame();
  EXPECT_EQ(Centre(), kNew) << "a frame sooner than with storage to make";
  EXPECT_EQ(scene.textures.ForFace(0), left);
  EXPECT_EQ(StoredTexels(left, GL_RGB), Big(kNew).texels);
  EXPECT_EQ(LiveTextures().size(), shown + 2) << "the shown picture and two spares";
  scene.textures.DropSpares();
  EXPECT_EQ(LiveTextures().size(), shown);
}

// Six faces of half a slice each go up one a step after the storage's, and
// switch together, each face to the picture its slot names.
TEST_F(SlicedFacesTest, SixFacesSwitchTogetherEachToItsSlotsPicture) {
  window.DrawFrame();
  const auto grey = [](int picture) { return std::uint8_t(0x10 * (picture + 1)); };
  std::vector<TextureImage> faces;
  for (int k = 0; k < 6; ++k) faces.push_back(Solid(kWide, kRowsPerSlice / 2, grey(k) * 0x10101u));
  const FaceSlots slots{5, 4, 3, 2, 1, 0};
  ASSERT_FALSE(scene.textures.ReplaceInSlices(std::move(faces), slots, FaceMapping::CubeMap,
                                              state.ListBuilt));
  for (int step = 0; step < 6; ++step) {
    EXPECT_TRUE(scene.textures.UploadSlice(state.ListBuilt)) << "step " << step;
    EXPECT_EQ(scene.textures.mapping(), FaceMapping::Repeated) << "step " << step;
  }
  EXPECT_FALSE(scene.textures.UploadSlice(state.ListBuilt));
  EXPECT_EQ(scene.textures.mapping(), FaceMapping::CubeMap);
  for (int face = 0; face < 6; ++face) {
    const int picture = slots[face];
    EXPECT_EQ(StoredTexels(scene.textures.ForFace(face), GL_RGB)[0],
              grey(picture)) << "face " << face;
    const auto texel = scene.textures.TexelAt(picture, 3, 3);
    ASSERT_TRUE(texel);
    EXPECT_EQ(texel->rgba,
              (std::array<std::uint8_t, 4>{grey(picture), grey(picture), grey(picture), 0xFF}));
  }
}

TEST_F(SlicedFacesTest, ASmallPictureGoesUpAtOnce) {
  window.DrawFrame();
  ASSERT_FALSE(Replace(Solid(kWide, kRowsPerSlice, kSmall)));
  EXPECT_FALSE(scene.textures.uploading());
  Form_Paint(state, scene, gl);
  EXPECT_EQ(Centre(), kSmall);
}

}  // namespace
}  // namespace texcube::test
