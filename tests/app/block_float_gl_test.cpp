// GPU blocks and float values drawn by the real GL: BC1 and BC3 exactly as
// libsquish decodes their blocks, BC4 and BC5 as our block decoder does
// under every channel view, blocks stored first row on top standing as
// decoded pictures do (the pick and the readout agreeing), the file's own
// mip levels on a minified face, a GL that lacks a format, float values at
// exposures -1, 0 and +1 exactly as the tone map gives them, and BC6H read
// back into float values.
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>
#include <squish.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/cube_scene.h"
#include "app/frame/frame_renderer.h"
#include "app/frame/gl_errors.h"
#include "app/frame/scene_setup.h"
#include "core/mouse_interaction.h"
#include "core/texel_pick.h"
#include "image/float_picture.h"
#include "image/tone_map.h"
#include "tests/app/gl_test_context.h"
#include "texture/block_decode.h"
#include "texture/block_size.h"
#include "tests/core/fake_window.h"
#include "trackball/trackball.h"

namespace texcube::test {
namespace {

constexpr int kWidth = 325;
constexpr int kHeight = 306;
constexpr int kSide = 8;

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Rgb(const std::uint8_t* texel) {
  return (std::uint32_t(texel[0]) << 16) | (std::uint32_t(texel[1]) << 8) | texel[2];
}

// Two colours a block, each exact in 5:6:5, so that the encoder's end
// points are the colours themselves; alpha 255 and 0 in the first blocks,
// 255 in the last.
Bytes TwoColoursABlock() {
  const std::uint8_t colours[4][2][3] = {{{255, 0, 0}, {0, 0, 255}},
                                         {{0, 255, 0}, {255, 255, 255}},
                                         {{255, 255, 0}, {0, 0, 0}},
                                         {{0, 255, 255}, {255, 0, 255}}};
  Bytes rgba;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int block = (y / 4) * 2 + x / 4;
      const int which = (x + y) % 2;
      const std::uint8_t* c = colours[block][which];
      rgba.insert(rgba.end(), {c[0], c[1], c[2], std::uint8_t(which == 1 && block < 2 ? 0 : 255)});
    }
  }
  return rgba;
}

struct Squished {
  TextureImage picture;
  Bytes decoded;  // RGBA, in the blocks' row order
};

// The picture as a file of squish-made blocks would give it: no texels.
Squished Squish(const Bytes& rgba, int flags, BlockFormat format, bool first_row_on_top) {
  BlockLevel level{kSide, kSide, LevelBlocks(squish::GetStorageRequirements(kSide, kSide, flags))};
  squish::CompressImage(rgba.data(), kSide, kSide, level.blocks.data(), flags);
  Squished s;
  s.decoded.resize(rgba.size());
  squish::DecompressImage(s.decoded.data(), kSide, kSide, level.blocks.data(), flags);
  auto blocks = std::make_shared<BlockPicture>();
  blocks->format = format;
  blocks->first_row_on_top = first_row_on_top;
  blocks->levels.push_back(std::move(level));
  s.picture.width = s.picture.height = kSide;
  s.picture.channels = format == BlockFormat::BC1 ? 3 : 4;
  s.picture.blocks = std::move(blocks);
  return s;
}

// Blocks that Mesa makes from float values, with what it decodes them to.
struct GlBlocks {
  Bytes blocks;
  std::vector<float> decoded;  // RGB, in the blocks' row order
};

GlBlocks CompressedByGl(const std::vector<float>& rgb, int side, GLenum format) {
  GLuint object = 0;
  glGenTextures(1, &object);
  glBindTexture(GL_TEXTURE_2D, object);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), side, side, 0, GL_RGB, GL_FLOAT,
               rgb.data());
  GLint size = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
  GlBlocks made{Bytes(static_cast<std::size_t>(size)), std::vector<float>(rgb.size())};
  glGetCompressedTexImage(GL_TEXTURE_2D, 0, made.blocks.data());
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_FLOAT, made.decoded.data());
  glDeleteTextures(1, &object);
  return made;
}

class BlockFloatGlTest : public ::testing::Test {
 protected:
  // The scene set up on an empty record, as the start-up leaves it for a
  // picture of blocks or float values, then the picture put up.
  std::optional<std::string> Start(const TextureImage& picture) {
    StartInteraction(state, size);
    state.TextureWidth = static_cast<float>(picture.width);
    state.TextureHeight = static_cast<float>(picture.height);
    state.TextureChannels = static_cast<std::uint8_t>(picture.channels);
    EXPECT_TRUE(SetupScene(state, scene, kWidth, kHeight));
    return scene.textures.Replace({picture}, FaceSlots{}, FaceMapping::Repeated, state.ListBuilt);
  }

  void Show(const DisplaySettings& settings) {
    SetDisplaySettings(scene, state, settings);
    Form_Paint(state, scene, gl);
  }

  // The pixel at the middle of texel (column, row) of an n x n picture on
  // the front face, which shows the picture's bottom row at its top.
  std::uint32_t Drawn(int column, int row, int n) const {
    return gl.PixelAt(kWidth / 3 + (2 * column + 1) * kWidth / (6 * n),
                      2 * kHeight / 3 - (2 * row + 1) * kHeight / (6 * n));
  }

  GlTestContext gl{kWidth, kHeight};
  FakeWindow size{kWidth, kHeight};
  ViewerState state;
  CubeScene scene;
};

TEST_F(BlockFloatGlTest, BlocksAreDrawnAsSquishDecodesThemInEitherRowOrder) {
  const struct {
    const char* name;
    int flags;
    BlockFormat format;
    bool first_row_on_top;
  } cases[] = {
      {"BC1, bottom row first", squish::kDxt1, BlockFormat::BC1, false},
      {"BC1, first row on top", squish::kDxt1, BlockFormat::BC1, true},
      {"BC3, first row on top", squish::kDxt5, BlockFormat::BC3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Squished s = Squish(TwoColoursABlock(), c.flags, c.format, c.first_row_on_top);
    ASSERT_EQ(Start(s.picture), std::nullopt);
    DisplaySettings colours, alpha;
    colours.alpha = AlphaView::Ignored;
    alpha.alpha = AlphaView::AlphaAsGrey;
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const int stored_row = c.first_row_on_top ? kSide - 1 - row : row;
        const std::uint8_t* texel = &s.decoded[4 * (stored_row * kSide + column)];
        Show(colours);
        EXPECT_EQ(Drawn(column, row, kSide), Rgb(texel)) << column << "," << row;
        const auto read = scene.textures.TexelAt(0, column, row);
        ASSERT_TRUE(read);
        EXPECT_EQ(Rgb(read->rgba.data()), Rgb(texel)) << "read out " << column << "," << row;
        if (c.format != BlockFormat::BC3) continue;
        Show(alpha);
        EXPECT_EQ(Drawn(column, row, kSide), texel[3] * 0x010101u) << "alpha " << column << "," << row;
      }
    }
  }
}

// Turned and scaled, a picture stored first row on top: at every pixel on
// the cube the pick names the texel whose value the readout gives and the
// frame shows.
TEST_F(BlockFloatGlTest, ThePickAndTheReadoutAgreeWithTheFrameOnATurnedOverPicture) {
  const Squished s = Squish(TwoColoursABlock(), squish::kDxt1, BlockFormat::BC1, true);
  ASSERT_EQ(Start(s.picture), std::nullopt);
  DisplaySettings tiled;
  tiled.tiling = 2;
  Show(tiled);
  TrackballRotation(state.Orientation, 0, 0, 0.4f, 0.3f);
  state.MatrixDirty = true;
  Form_Paint(state, scene, gl);
  PickScene pick;
  pick.width = kWidth;
  pick.height = kHeight;
  pick.eye = EyeOf(scene);
  pick.orientation = state.Orientation;
  pick.tiling = 2;
  pick.sizes = {{kSide, kSide}};
  int agreed = 0, on_cube = 0;
  for (int py = 60; py < 250; py += 7) {
    for (int px = 70; px < 260; px += 9) {
      const auto texel = PickTexel(pick, static_cast<float>(px), static_cast<float>(py));
      if (!texel) continue;
      const auto read = scene.textures.TexelAt(texel->picture, texel->column, texel->row);
      ASSERT_TRUE(read);
      ++on_cube;
      // A pixel on a texel's edge may go either way.
      if (gl.PixelAt(px, kHeight - 1 - py) == Rgb(read->rgba.data())) ++agreed;
    }
  }
  EXPECT_GT(on_cube, 100);
  EXPECT_GT(agreed, on_cube * 9 / 10) << agreed << " of " << on_cube;
}

// Level 0 red, level 1 green, levels 2 and 3 blue: a face a few pixels
// wide shows a level past the first, as the file has it, where a chain the
// GL built would be red throughout.
TEST_F(BlockFloatGlTest, AMinifiedFaceTakesTheFilesOwnLevels) {
  auto blocks = std::make_shared<BlockPicture>();
  blocks->format = BlockFormat::BC1;
  const std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 255}};
  for (int level = 0, side = kSide; level < 4; ++level, side /= 2) {
    Bytes rgba;
    for (int k = 0; k < side * side; ++k) {
      rgba.insert(rgba.end(), {colours[level][0], colours[level][1], colours[level][2], 255});
    }
    BlockLevel stored{side, side, LevelBlocks(squish::GetStorageRequirements(side, side, squish::kDxt1))};
    squish::CompressImage(rgba.data(), side, side, stored.blocks.data(), squish::kDxt1);
    blocks->levels.push_back(std::move(stored));
  }
  TextureImage picture;
  picture.width = picture.height = kSide;
  picture.blocks = blocks;
  ASSERT_EQ(Start(picture), std::nullopt);
  GLint max_level = 0;
  glBindTexture(GL_TEXTURE_2D, scene.textures.ForFace(0));
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &max_level);
  EXPECT_EQ(max_level, 3);
  state.ScaleFactor = 0.05f;
  state.MatrixDirty = true;
  DisplaySettings d;
  Show(d);
  EXPECT_EQ(gl.PixelAt(kWidth / 2, kHeight / 2), 0xFF0000u) << "level 0 without mipmaps";
  DiscardGlErrors();
  d.mipmaps = true;
  Show(d);
  const std::uint32_t minified = gl.PixelAt(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(minified == 0x00FF00u || minified == 0x0000FFu) << std::hex << minified;
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// One level only: M builds the chain from it, and the face stays its colour.
TEST_F(BlockFloatGlTest, ASingleLevelGetsAChainBuiltWhenMipmapsGoOn) {
  Bytes red;
  for (int k = 0; k < kSide * kSide; ++k) red.insert(red.end(), {255, 0, 0, 255});
  ASSERT_EQ(Start(Squish(red, squish::kDxt1, BlockFormat::BC1, false).picture), std::nullopt);
  state.ScaleFactor = 0.05f;
  state.MatrixDirty = true;
  Form_Paint(state, scene, gl);
  DiscardGlErrors();
  DisplaySettings d;
  d.mipmaps = true;
  Show(d);
  EXPECT_EQ(gl.PixelAt(kWidth / 2, kHeight / 2), 0xFF0000u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A GL without the S3TC or RGTC formats gets the texels the block decoder
// gives, upright: the same pixels as the blocks themselves.
TEST_F(BlockFloatGlTest, BlocksTheGlLacksAreDrawnAsTheirDecodedTexels) {
  const struct {
    const char* name;
    int flags;
    BlockFormat format;
  } cases[] = {
      {"BC1", squish::kDxt1, BlockFormat::BC1},
      {"BC3", squish::kDxt5, BlockFormat::BC3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Squished s = Squish(TwoColoursABlock(), c.flags, c.format, true);
    scene.textures.OfferBlockFormats({false, false, true});
    ASSERT_EQ(Start(s.picture), std::nullopt);
    glBindTexture(GL_TEXTURE_2D, scene.textures.ForFace(0));
    GLint compressed = 1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    EXPECT_EQ(compressed, GL_FALSE) << "texels, not blocks";
    DisplaySettings colours;
    colours.alpha = AlphaView::Ignored;
    Show(colours);
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const std::uint8_t* texel = &s.decoded[4 * ((kSide - 1 - row) * kSide + column)];
        EXPECT_EQ(Drawn(column, row, kSide), Rgb(texel)) << column << "," << row;
      }
    }
  }
}

// Blocks of one channel (BC4) or two (BC5), every texel of a block on
// another step of its ramp, in both kinds of ramp: 8 steps where the first
// endpoint is the larger, 6 and 0 and 255 otherwise.
TextureImage ChannelBlocks(BlockFormat format) {
  const std::uint8_t ends[4][2][2] = {{{200, 60}, {10, 220}},
                                      {{30, 230}, {250, 40}},
                                      {{245, 0}, {0, 255}},
                                      {{0, 255}, {100, 30}}};
  Bytes blocks;
  for (int block = 0; block < 4; ++block) {
    for (int channel = 0; channel < (format == BlockFormat::BC4 ? 1 : 2); ++channel) {
      std::uint64_t indices = 0;
      for (int t = 0; t < 16; ++t) indices |= std::uint64_t((t + block + channel) % 8) << (3 * t);
      blocks.insert(blocks.end(), {ends[block][channel][0], ends[block][channel][1]});
      for (int b = 0; b < 6; ++b) blocks.push_back(std::uint8_t(indices >> (8 * b)));
    }
  }
  auto picture = std::make_shared<BlockPicture>();
  picture->format = format;
  picture->levels.push_back({kSide, kSide, LevelBlocks(blocks.begin(), blocks.end())});
  TextureImage image;
  image.width = image.height = kSide;
  image.blocks = std::move(picture);
  return image;  // three channels, as the readers give them
}

bool Grey(std::uint32_t rgb) { return rgb == (rgb & 0xFF) * 0x010101u; }

// Mesa's RGTC ramps differ from libsquish's by one at some steps between
// the endpoints; their ends (0, 255) and a grey stay exact.
::testing::AssertionResult LooksLike(std::uint32_t shown, std::uint32_t wanted, bool exact) {
  bool near = !Grey(wanted) || Grey(shown);
  for (int shift : {16, 8, 0}) {
    const int s = int(shown >> shift) & 0xFF, w = int(wanted >> shift) & 0xFF;
    const bool end = w == 0 || w == 255;
    near = near && (s == w || (!exact && !end && std::abs(s - w) == 1));
  }
  if (near) return ::testing::AssertionSuccess();
  char text[32];
  std::snprintf(text, sizeof text, "%06x for %06x", unsigned(shown), unsigned(wanted));
  return ::testing::AssertionFailure() << text;
}

// BC4 and BC5 on the GL, and where it lacks them, look as the block
// decoder's texels do under every channel view: BC4 grey, BC5 red and green
// over no blue; the readout gives the same.
TEST_F(BlockFloatGlTest, OneAndTwoChannelBlocksLookAsTheDecoderGivesThem) {
  const ChannelView views[] = {ChannelView::All, ChannelView::Red, ChannelView::Green,
                               ChannelView::Blue, ChannelView::Alpha};
  for (const BlockFormat format : {BlockFormat::BC4, BlockFormat::BC5}) {
    for (const bool rgtc : {true, false}) {
      SCOPED_TRACE(BlockFormatName(format) + (rgtc ? " as blocks" : " decoded"));
      const TextureImage picture = ChannelBlocks(format);
      const TextureImage decoded = DecodeBlocks(picture, "");
      scene.textures.OfferBlockFormats({true, rgtc, true});
      ASSERT_EQ(Start(picture), std::nullopt);
      for (const ChannelView view : views) {
        DisplaySettings d;
        d.channel = view;
        Show(d);
        for (int row = 0; row < kSide; ++row) {
          for (int column = 0; column < kSide; ++column) {
            const std::uint8_t* texel = &decoded.texels[3 * (row * kSide + column)];
            const std::uint32_t wanted[] = {Rgb(texel), texel[0] * 0x010101u, texel[1] * 0x010101u,
                                            texel[2] * 0x010101u, 0xFFFFFFu};
            EXPECT_TRUE(LooksLike(Drawn(column, row, kSide), wanted[static_cast<int>(view)], !rgtc))
                << "view " << static_cast<int>(view) << " at " << column << "," << row;
            if (view != ChannelView::All) continue;
            const auto read = scene.textures.TexelAt(0, column, row);
            ASSERT_TRUE(read);
            EXPECT_TRUE(LooksLike(Rgb(read->rgba.data()), Rgb(texel), !rgtc))
                << "read out " << column << "," << row;
          }
        }
      }
    }
  }
}

// The object BC4 leaves, sampled grey, takes the next picture in place:
// that one shows its own colours, and alpha where it has some.
TEST_F(BlockFloatGlTest, APictureReplacingBc4ShowsItsOwnChannels) {
  scene.textures.OfferBlockFormats({true, true, true});
  ASSERT_EQ(Start(ChannelBlocks(BlockFormat::BC4)), std::nullopt);
  Show(DisplaySettings{});
  const GLuint object = scene.textures.ForFace(0);
  for (const int channels : {3, 4}) {
    SCOPED_TRACE(channels);
    TextureImage colour{kSide, kSide, {}, channels};
    for (int k = 0; k < kSide * kSide; ++k) {
      colour.texels.insert(colour.texels.end(), {0x20, 0x80, 0xE0});
      if (channels == 4) colour.texels.push_back(0x40);
    }
    ASSERT_EQ(scene.textures.Replace({colour}, FaceSlots{}, FaceMapping::Repeated,
                                     state.ListBuilt),
              std::nullopt);
    ASSERT_EQ(scene.textures.ForFace(0), object);
    Show(DisplaySettings{});
    if (channels == 3) {
      EXPECT_EQ(Drawn(1, 1, kSide), 0x2080E0u) << "its colours";
    }
    DisplaySettings d;
    d.channel = ChannelView::Alpha;
    Show(d);
    EXPECT_EQ(Drawn(1, 1, kSide), channels == 4 ? 0x404040u : 0xFFFFFFu) << "its alpha";
    d.channel = ChannelView::Blue;
    Show(d);
    EXPECT_EQ(Drawn(1, 1, kSide), 0xE0E0E0u) << "its blue";
  }
}

// Signed BC4/BC5 would sample as -1..1 and show black below 0; they go up
// as their decoded texels, which show -1..1 as 0..255, whatever the GL offers.
TEST_F(BlockFloatGlTest, SignedChannelBlocksShowAsTheirDecodedTexels) {
  for (const BlockFormat format : {BlockFormat::BC4, BlockFormat::BC5}) {
    SCOPED_TRACE(BlockFormatName(format));
    TextureImage picture = ChannelBlocks(format);
    auto blocks = std::make_shared<BlockPicture>(*picture.blocks);
    blocks->is_signed = true;
    picture.blocks = blocks;
    const TextureImage decoded = DecodeBlocks(picture, "");
    scene.textures.OfferBlockFormats({true, true, true});
    ASSERT_EQ(Start(picture), std::nullopt);
    glBindTexture(GL_TEXTURE_2D, scene.textures.ForFace(0));
    GLint compressed = 1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    EXPECT_EQ(compressed, GL_FALSE) << "texels, not blocks";
    Show(DisplaySettings{});
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        EXPECT_EQ(Drawn(column, row, kSide), Rgb(&decoded.texels[3 * (row * kSide + column)]))
            << column << "," << row;
      }
    }
  }
}

TEST_F(BlockFloatGlTest, AFormatTheGlLacksIsRefusedByNameAndLeavesThePictureShown) {
  const Squished s = Squish(TwoColoursABlock(), squish::kDxt1, BlockFormat::BC1, false);
  ASSERT_EQ(Start(s.picture), std::nullopt);
  const GLuint shown = scene.textures.ForFace(0);
  scene.textures.OfferBlockFormats({true, true, false});
  TextureImage bc7 = s.picture;
  auto blocks = std::make_shared<BlockPicture>(*s.picture.blocks);
  blocks->format = BlockFormat::BC7;
  bc7.blocks = blocks;
  EXPECT_EQ(scene.textures.Replace({bc7}, FaceSlots{}, FaceMapping::Repeated, state.ListBuilt),
            std::string("OpenGL here does not take BC7 textures"));
  EXPECT_EQ(scene.textures.ForFace(0), shown);
  Show(DisplaySettings{});
  EXPECT_EQ(Drawn(0, 0, kSide), Rgb(&s.decoded[0]));
}

// sRGB blocks go up as their plain format, so they show as stored.
TEST_F(BlockFloatGlTest, SrgbBlocksGoUpAsTheirPlainFormat) {
  Squished s = Squish(TwoColoursABlock(), squish::kDxt5, BlockFormat::BC3, false);
  auto blocks = std::make_shared<BlockPicture>(*s.picture.blocks);
  blocks->srgb = true;
  s.picture.blocks = blocks;
  ASSERT_EQ(Start(s.picture), std::nullopt);
  glBindTexture(GL_TEXTURE_2D, scene.textures.ForFace(0));
  GLint format = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  EXPECT_EQ(format, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);
}

// 2 x 2 float values, bottom row first, over and under 1.
const std::vector<float> kLight = {1.25f, 0.5f, 0.03125f, 4.0f, 0.2f, 0.01f,
                                   0.1f,  0.7f, 2.0f,     0.0f, 0.0f, 0.5f};

TEST_F(BlockFloatGlTest, FloatValuesShowAtEachExposureExactlyAsTheToneMapGivesThem) {
  ASSERT_EQ(Start(FloatPicture(2, 2, 3, kLight)), std::nullopt);
  for (int exposure : {-1, 0, 1, 0}) {
    SCOPED_TRACE(exposure);
    DisplaySettings d;
    d.exposure = exposure;
    Show(d);
    const Bytes shown = ToneMapped(kLight, 3, exposure);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(Drawn(k % 2, k / 2, 2), Rgb(&shown[3 * k])) << k;
      const auto read = scene.textures.TexelAt(0, k % 2, k / 2);
      ASSERT_TRUE(read);
      EXPECT_EQ(Rgb(read->rgba.data()), Rgb(&shown[3 * k])) << k;
      EXPECT_EQ(read->float_channels, 3);
      EXPECT_EQ((std::vector<float>(read->floats.begin(), read->floats.begin() + 3)),
                (std::vector<float>(kLight.begin() + 3 * k, kLight.begin() + 3 * k + 3)));
    }
  }
}

// Mesa makes BC6H blocks from float values; the picture stores them first
// row on top, and is read back into float values once, standing upright.
TEST_F(BlockFloatGlTest, Bc6hIsReadBackIntoFloatValuesAndShownThroughTheExposure) {
  std::vector<float> rgb;
  for (int k = 0; k < 16; ++k) rgb.insert(rgb.end(), {0.25f * k, 2.0f - 0.125f * k, 0.5f});
  const GlBlocks made = CompressedByGl(rgb, 4, GL_COMPRESSED_RGB_BPTC_UNSIGNED_FLOAT);
  auto blocks = std::make_shared<BlockPicture>();
  blocks->format = BlockFormat::BC6H;
  blocks->levels.push_back({4, 4, {made.blocks.begin(), made.blocks.end()}});
  TextureImage picture;
  picture.width = picture.height = 4;
  picture.blocks = blocks;
  ASSERT_EQ(Start(picture), std::nullopt);
  std::vector<float> upright;
  for (int row = 3; row >= 0; --row) {
    upright.insert(upright.end(), made.decoded.begin() + 12 * row, made.decoded.begin() + 12 * row + 12);
  }
  DisplaySettings d;
  d.exposure = -1;
  Show(d);
  const Bytes shown = ToneMapped(upright, 3, -1);
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(Drawn(k % 4, k / 4, 4), Rgb(&shown[3 * k])) << k;
    const auto read = scene.textures.TexelAt(0, k % 4, k / 4);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->float_channels, 3);
    EXPECT_EQ(read->floats[0], upright[3 * k]) << k;
    EXPECT_EQ(read->floats[1], upright[3 * k + 1]) << k;
  }
}

}  // namespace
}  // namespace texcube::test
