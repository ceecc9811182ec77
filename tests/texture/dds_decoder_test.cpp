// Our DDS reader through the viewer's file path: uncompressed variants and
// blocks against PIL's decode, BC7 blocks written by hand, floats, mip
// chains, cube maps, the row order, and the refusals.
#include <gtest/gtest.h>
#include <squish.h>

#include <cstring>
#include <string>
#include <vector>

#include "image/tone_map.h"
#include "tests/app/allocation_counter.h"
#include "tests/support/dds_builder.h"
#include "tests/support/independent_decode.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/same_as_pil.h"
#include "texture/block_decode.h"
#include "texture/picture_reader.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::DdsParts;

// With an odd width, a 24-bit row takes 21 bytes, so rows do not start on multiples of four.
constexpr std::uint32_t kWidth = 7;
constexpr std::uint32_t kHeight = 5;

// A legacy header with masks in the order R, G, B, A, and noise for exactly 7 x 5 texels without
// row padding. A test that changes the size must replace data as well, since its length is worked
// out here.
DdsParts Masked(std::uint32_t pf_flags, std::uint32_t bits, std::array<std::uint32_t, 4> masks, std::uint32_t seed) {
  DdsParts p;
  p.width = kWidth;
  p.height = kHeight;
  p.pf_flags = pf_flags;
  p.bit_count = bits;
  p.masks = masks;
  p.data = testing::Noise(std::size_t{kWidth} * kHeight * bits / 8, seed);
  return p;
}

// Flags of the legacy pixel format: colour masks are given, the alpha mask counts, and there is
// one grey channel.
constexpr std::uint32_t kRgb = 0x40;
constexpr std::uint32_t kAlpha = 0x1;
constexpr std::uint32_t kGrey = 0x20000;

TEST(DdsDecoder, UncompressedVariantsMatchPil) {
  // A mask applies to the texel read as a little-endian word, so red at 0xFF0000 is the third byte
  // and the file holds B, G, R, A. The DX10 files carry a format number in place of masks.
  std::vector<testing::PictureFixture> files = {
      {"bgra.dds", BuildDds(Masked(kRgb | kAlpha, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 1))},
      {"rgba.dds", BuildDds(Masked(kRgb | kAlpha, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, 2))},
      {"argb.dds", BuildDds(Masked(kRgb | kAlpha, 32, {0xFF00, 0xFF0000, 0xFF000000, 0xFF}, 3))},
      {"bgr.dds", BuildDds(Masked(kRgb, 24, {0xFF0000, 0xFF00, 0xFF, 0}, 4))},
      {"rgb.dds", BuildDds(Masked(kRgb, 24, {0xFF, 0xFF00, 0xFF0000, 0}, 5))},
      {"grey.dds", BuildDds(Masked(kGrey, 8, {0xFF, 0, 0, 0}, 6))},
      {"grey-alpha.dds", BuildDds(Masked(kGrey | kAlpha, 16, {0xFF, 0, 0, 0xFF00}, 7))},
      {"dx10-rgba.dds", BuildDds(testing::Dx10Dds(28, kWidth, kHeight, testing::Noise(4 * kWidth * kHeight, 8)))},
      {"dx10-rgba-srgb.dds",
       BuildDds(testing::Dx10Dds(29, kWidth, kHeight, testing::Noise(4 * kWidth * kHeight, 9)))},
  };
  testing::ExpectSameAsPil(files);
}

TEST(DdsDecoder, NamesHowTheFileStoresItsTexels) {
  struct Named {
    DdsParts parts;
    const char* pixel_format;
    // This counts the channels shown, not those stored: BGRX takes four bytes but gives 3, and
    // grey, R and RG are widened to 3.
    int channels;
  };
  // Each case carries just enough data for its size: one texel, or one 4 x 4 block of 8 bytes for
  // BC1 and BC4 and 16 for the others. DXT1 counts as 3 channels here because its header does not
  // have the alpha flag.
  const std::vector<Named> cases = {
      {Masked(kRgb | kAlpha, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 1), "BGRA 8", 4},
      {Masked(kRgb, 32, {0xFF0000, 0xFF00, 0xFF, 0}, 1), "BGRX 8", 3},
      {Masked(kRgb, 24, {0xFF, 0xFF00, 0xFF0000, 0}, 1), "RGB 8", 3},
      {Masked(kGrey, 8, {0xFF, 0, 0, 0}, 1), "grey 8", 3},
      {testing::Dx10Dds(28, 1, 1, Bytes(4)), "RGBA 8", 4},
      {testing::Dx10Dds(91, 1, 1, Bytes(4)), "BGRA 8 sRGB", 4},
      {testing::Dx10Dds(88, 1, 1, Bytes(4)), "BGRX 8", 3},
      {testing::Dx10Dds(61, 1, 1, Bytes(1)), "R 8", 3},
      {testing::Dx10Dds(49, 1, 1, Bytes(2)), "RG 8", 3},
      {testing::BlockDds("DXT1", 4, 4, Bytes(8)), "BC1", 3},
      {testing::Dx10Dds(78, 4, 4, Bytes(16)), "BC3 sRGB", 4},
      {testing::Dx10Dds(81, 4, 4, Bytes(8)), "BC4 signed", 3},
      {testing::BlockDds("BC5S", 4, 4, Bytes(16)), "BC5 signed", 3},
      {testing::Dx10Dds(95, 4, 4, Bytes(16)), "BC6H float", 3},
      {testing::Dx10Dds(96, 4, 4, Bytes(16)), "BC6H signed float", 3},
      {testing::Dx10Dds(99, 4, 4, Bytes(16)), "BC7 sRGB", 4},
  };
  testing::TempDir dir;
  for (const Named& c : cases) {
    const TextureImage image = ReadTextureFile(dir.Write("t.dds", BuildDds(c.parts)));
    EXPECT_EQ(image.pixel_format, c.pixel_format);
    EXPECT_EQ(image.channels, c.channels) << c.pixel_format;
    EXPECT_EQ(image.format, "DDS");
    EXPECT_EQ(image.mip_levels, 1);
  }
}

// Channels narrower or wider than a byte, packed in a word: each scaled to
// 8 bits, rounded to the nearest.
TEST(DdsDecoder, PackedChannelsAreScaledToBytes) {
  struct Packed {
    std::uint32_t bits;
    std::array<std::uint32_t, 4> masks;
    bool alpha;
    Bytes texel;  // little-endian
    Bytes shown;
    const char* pixel_format;
  };
  // The first texel is the word 0x8410: red and blue are 16 of 31, which gives 131.6 and so 132,
  // and green is 32 of 63, which gives 129.5 and so 130. In the last one the word is 0x400003FF,
  // so red is 1023 of 1023 and alpha is 1 of 3, or 85.
  const std::vector<Packed> cases = {
      {16, {0xF800, 0x07E0, 0x001F, 0}, false, {0x10, 0x84}, {132, 130, 132}, "R5G6B5"},
      {16, {0xF800, 0x07E0, 0x001F, 0}, false, {0x1F, 0xF8}, {255, 0, 255}, "R5G6B5"},
      {16, {0x7C00, 0x03E0, 0x001F, 0x8000}, true, {0x1F, 0x80}, {0, 0, 255, 255}, "A1R5G5B5"},
      {16, {0x7C00, 0x03E0, 0x001F, 0}, false, {0xFF, 0xFF}, {255, 255, 255}, "R5G5B5"},
      {16, {0x0F00, 0x00F0, 0x000F, 0xF000}, true, {0x21, 0x7F}, {255, 34, 17, 119}, "A4R4G4B4"},
      {32, {0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000}, true, {0xFF, 0x03, 0x00, 0x40}, {255, 0, 0, 85},
       "A2B10G10R10"},
  };
  testing::TempDir dir;
  for (const Packed& c : cases) {
    // Masked fills in noise for 7 x 5 texels, so the size and the data are both replaced by the
    // single texel.
    DdsParts p = Masked(kRgb | (c.alpha ? kAlpha : 0), c.bits, c.masks, 0);
    p.width = 1;
    p.height = 1;
    p.data = c.texel;
    const TextureImage image = ReadTextureFile(dir.Write("p.dds", BuildDds(p)));
    EXPECT_EQ(image.texels, c.shown) << c.pixel_format;
    EXPECT_EQ(image.pixel_format, c.pixel_format);
  }
}

// The 1 x 2 picture whose first row (on top, as DDS stores it) is red and
// whose second is blue: the texture image holds the blue row first.
TEST(DdsDecoder, FirstRowIsTheTopRow) {
  testing::TempDir dir;
  const TextureImage texels = ReadTextureFile(dir.Write("t.dds", BuildDds(testing::Dx10Dds(28, 1, 2, {255, 0, 0, 255, 0, 0, 255, 255}))));
  EXPECT_EQ(texels.texels, (Bytes{0, 0, 255, 255, 255, 0, 0, 255}));
  // Blocks are not turned when read. They stay in file order with a flag that tells where their
  // first row belongs, and texels stays empty until DecodeBlocks fills it.
  const TextureImage blocks = ReadTextureFile(dir.Write("b.dds", BuildDds(testing::BlockDds("DXT1", 4, 4, Bytes(8)))));
  ASSERT_TRUE(blocks.blocks);
  EXPECT_TRUE(blocks.blocks->first_row_on_top);
  EXPECT_TRUE(blocks.texels.empty());
}

// libsquish's blocks in a DDS file, through our reader and DecodeBlocks,
// against PIL's decode of the same file.
TEST(DdsDecoder, BlocksDecodeAsPilDecodesThem) {
  const Bytes rgba = testing::Noise(4 * kWidth * kHeight, 21);
  const std::vector<std::pair<const char*, int>> cases = {
      {"DXT1", squish::kDxt1}, {"DXT3", squish::kDxt3}, {"DXT5", squish::kDxt5}};
  testing::TempDir dir;
  std::vector<std::string> paths;
  std::vector<TextureImage> ours;
  for (const auto& [four_cc, flags] : cases) {
    DdsParts p = testing::BlockDds(four_cc, kWidth, kHeight, testing::SquishBlocks(rgba, kWidth, kHeight, flags));
    // With this flag the reader counts 4 channels for DXT1, as the check below expects; without it
    // the count is 3.
    p.pf_flags |= kAlpha;  // DXT1 with punched-through texels
    paths.push_back(dir.Write(std::string(four_cc) + ".dds", BuildDds(p)));
    const TextureImage image = ReadTextureFile(paths.back());
    // Asserted, because DecodeBlocks hands back an image without blocks as it is, and the
    // comparison would then say nothing about blocks.
    ASSERT_TRUE(image.blocks) << four_cc;
    EXPECT_EQ(image.channels, 4);
    ours.push_back(DecodeBlocks(image, paths.back()));
  }
  const std::vector<testing::IndependentTexture> pil = testing::DecodeTexturesWithPil(paths);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_TRUE(ours[k].texels == pil[k].texels) << cases[k].first << " differs from PIL's decode";
  }
}

// A BC7 mode 6 block of one colour: R, G, B, A endpoints of 7 bits and a
// shared low bit, all indices 0.
Bytes SolidBc7(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // The fields use 65 of the 128 bits: 7 for the mode, 8 times 7 for the endpoints and 2 for the
  // low bits. The other 63 are the indices and stay 0, so each texel takes the first endpoint.
  Bytes block(16);
  std::size_t bit = 0;
  // Fields are packed from the lowest bit up, each one starting where the last ended, so the order
  // of the calls below is the layout of the block.
  const auto put = [&](unsigned value, int bits) {
    for (int k = 0; k < bits; ++k, ++bit) block[bit / 8] |= static_cast<std::uint8_t>(((value >> k) & 1) << (bit % 8));
  };
  // A mode is written as that many zero bits and then a one, so 64 in 7 bits is six zeros and a
  // one.
  put(1u << 6, 7);  // mode 6
  // Both endpoints get the same upper seven bits: 201 is stored as 100, and the shared low bit of
  // 1 brings it back to 201.
  for (const std::uint8_t v : {r, g, b, a}) put(v >> 1, 7), put(v >> 1, 7);
  put(r & 1, 1);  // both endpoints' low bit, from red
  put(r & 1, 1);
  return block;
}

TEST(DdsDecoder, Bc7BlocksAreKeptAsTheFileHasThem) {
  Bytes blocks;
  for (const auto& c : std::vector<std::array<std::uint8_t, 4>>{
           {201, 11, 99, 255}, {3, 141, 61, 129}, {77, 77, 201, 31}, {255, 255, 255, 255}}) {
    // The low bit is shared by the four channels, so the others are made odd when red is odd. The
    // colours listed are odd throughout and pass unchanged, which lets the checks below compare
    // exact values.
    const Bytes block = SolidBc7(c[0], c[1] | (c[0] & 1), c[2] | (c[0] & 1), c[3] | (c[0] & 1));
    blocks.insert(blocks.end(), block.begin(), block.end());
  }
  testing::TempDir dir;
  const std::string path = dir.Write("bc7.dds", BuildDds(testing::Dx10Dds(98, 8, 8, blocks)));
  const TextureImage ours = ReadTextureFile(path);
  ASSERT_TRUE(ours.blocks);
  EXPECT_EQ(ours.blocks->format, BlockFormat::BC7);
  ASSERT_EQ(ours.blocks->levels.size(), 1u);
  const LevelBlocks& stored = ours.blocks->levels[0].blocks;
  EXPECT_EQ(Bytes(stored.begin(), stored.end()), blocks);
  // PIL's decode shows the blocks hold the colours meant: the top left
  // block is the first, bottom right the last.
  const testing::IndependentTexture pil = testing::DecodeTexturesWithPil({path})[0];
  ASSERT_EQ(pil.channels, 4);
  const auto texel = [&](int x, int y_from_top) {
    // The texels start with the bottom row, so row 0 from the top is row 7 in the buffer and texel
    // (0, 0) starts at byte 224.
    const std::size_t at = (std::size_t(7 - y_from_top) * 8 + std::size_t(x)) * 4;
    return Bytes(pil.texels.begin() + static_cast<std::ptrdiff_t>(at), pil.texels.begin() + static_cast<std::ptrdiff_t>(at) + 4);
  };
  EXPECT_EQ(texel(0, 0), (Bytes{201, 11, 99, 255}));
  EXPECT_EQ(texel(7, 7), (Bytes{255, 255, 255, 255}));
}

TEST(DdsDecoder, EveryMipLevelOfBlocksIsKeptAndOfTexelsChecked) {
  // At 16 bytes a block, 8 x 4 takes two blocks and each smaller level one, since a level smaller
  // than a block still fills a whole one.
  DdsParts blocks = testing::BlockDds("DXT5", 8, 4, Bytes(32 + 16 + 16 + 16));
  blocks.mip_count = 4;  // 8 x 4, 4 x 2, 2 x 1, 1 x 1
  // Numbered bytes show where a level was read from: the last must begin at 32 + 16 + 16 = 64.
  for (std::size_t k = 0; k < blocks.data.size(); ++k) blocks.data[k] = static_cast<std::uint8_t>(k);
  testing::TempDir dir;
  const TextureImage image = ReadTextureFile(dir.Write("m.dds", BuildDds(blocks)));
  EXPECT_EQ(image.mip_levels, 4);
  ASSERT_EQ(image.blocks->levels.size(), 4u);
  EXPECT_EQ(image.blocks->levels[2].width, 2);
  // The height is already 1 at this level and stays 1 at the next, while the width goes on
  // halving.
  EXPECT_EQ(image.blocks->levels[2].height, 1);
  EXPECT_EQ(image.blocks->levels[3].blocks.front(), 64);

  // Here the levels hold 8, 2 and 1 texels of four bytes, 44 bytes in all.
  DdsParts texels = testing::Dx10Dds(28, 4, 2, Bytes(4 * (8 + 2 + 1)));
  texels.mip_count = 3;
  EXPECT_EQ(ReadTextureFile(dir.Write("t.dds", BuildDds(texels))).mip_levels, 3);
  // One byte less leaves the largest level whole and cuts only the smallest, yet the file must be
  // refused.
  texels.data.pop_back();
  EXPECT_NE(testing::RefusalReason(dir, "short.dds", BuildDds(texels)).find("truncated"), std::string::npos);
}

TEST(DdsDecoder, FloatsFillHdrAndShowAtExposureZero) {
  // Two RGBA texels, one above the other. The values include a negative one and one above 1, which
  // bytes could not hold, so hdr must keep them as they are.
  const std::vector<float> rgba = {0.25f, 1.0f, 4.0f, 0.5f, -1.0f, 0.0f, 0.75f, 1.0f};
  Bytes floats(rgba.size() * 4);
  std::memcpy(floats.data(), rgba.data(), floats.size());
  // The same values as halves: 0.25, 1, 4, 0.5, -1, 0, 0.75, 1.
  const Bytes halves = {0x00, 0x34, 0x00, 0x3C, 0x00, 0x44, 0x00, 0x38,
                        0x00, 0xBC, 0x00, 0x00, 0x00, 0x3A, 0x00, 0x3C};
  testing::TempDir dir;
  // Format 2 stores the channels as 32-bit floats and format 10 as halves; both must give the same
  // floats.
  for (const auto& [format, data] : std::vector<std::pair<std::uint32_t, Bytes>>{{2, floats}, {10, halves}}) {
    const TextureImage image = ReadTextureFile(dir.Write("f.dds", BuildDds(testing::Dx10Dds(format, 1, 2, data))));
    // Asserted, since the next lines dereference hdr.
    ASSERT_TRUE(image.is_hdr()) << format;
    // The second row stored is the bottom one, first in the image.
    EXPECT_EQ(*image.hdr, (std::vector<float>{-1.0f, 0.0f, 0.75f, 1.0f, 0.25f, 1.0f, 4.0f, 0.5f})) << format;
    // The bytes to show must be the tone mapping of the floats after the rows were turned, so both
    // buffers have the same row order.
    EXPECT_EQ(image.texels, ToneMapped(*image.hdr, 4, 0));
  }
  // Three floats without alpha make a texel of 12 bytes and must stay 3 channels.
  const std::vector<float> rgb = {0.5f, 2.0f, 0.125f};
  Bytes three(12);
  std::memcpy(three.data(), rgb.data(), 12);
  const TextureImage image = ReadTextureFile(dir.Write("rgb.dds", BuildDds(testing::Dx10Dds(6, 1, 1, three))));
  EXPECT_EQ(image.channels, 3);
  EXPECT_EQ(*image.hdr, rgb);
  EXPECT_EQ(image.pixel_format, "RGB float");
}

// Six 1 x 2 faces of RGBA, face f's top row (f, 0, 0) and its bottom row
// (f, 1, 0), in a legacy cube map or a DX10 one.
TEST(DdsDecoder, CubeMapGivesSixUprightFacesInGlOrder) {
  // Each texel names its face and row, so a swapped face or an unturned row shows in the values.
  Bytes data;
  for (std::uint8_t f = 0; f < 6; ++f) {
    for (std::uint8_t row = 0; row < 2; ++row) data.insert(data.end(), {f, row, 0, 255});
  }
  DdsParts legacy = Masked(kRgb | kAlpha, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, 0);
  legacy.width = 1;
  legacy.height = 2;
  legacy.data = data;
  // 0x200 marks a cube map, and 0xFC00 is the six bits from 0x400 to 0x8000, one for each face.
  legacy.caps2 = 0x200 | 0xFC00;
  DdsParts dx10 = testing::Dx10Dds(28, 1, 2, data);
  // The DX10 header marks a cube map with this one flag and has no bits for single faces.
  dx10.misc_flag = 0x4;
  testing::TempDir dir;
  for (const DdsParts& parts : {legacy, dx10}) {
    const TextureImage cube = ReadTextureFile(dir.Write("cube.dds", BuildDds(parts)));
    // The cube's own texels stay empty, and its width and height are those of one face.
    EXPECT_TRUE(cube.texels.empty());
    EXPECT_EQ(cube.width, 1);
    EXPECT_EQ(cube.height, 2);
    ASSERT_EQ(cube.cube_faces.size(), 6u);
    for (std::uint8_t f = 0; f < 6; ++f) {
      // Face f of the file must come out at index f, with its bottom row (f, 1, 0) first.
      EXPECT_EQ(cube.cube_faces[f].texels, (Bytes{f, 1, 0, 255, f, 0, 0, 255})) << "face " << int(f);
      EXPECT_EQ(cube.cube_faces[f].format, "DDS");
    }
  }
}

TEST(DdsDecoder, RefusesWhatItCannotShowByName) {
  DdsParts volume = testing::Dx10Dds(28, 1, 1, Bytes(4));
  // In the DX10 header 4 stands for a three-dimensional texture; the legacy header says the same
  // with 0x200000 in caps2.
  volume.dimension = 4;
  DdsParts legacy_volume = Masked(kRgb, 24, {0xFF, 0xFF00, 0xFF0000, 0}, 1);
  legacy_volume.caps2 = 0x200000;
  DdsParts array = testing::Dx10Dds(28, 1, 1, Bytes(8));
  array.array_size = 2;
  DdsParts partial = Masked(kRgb, 24, {0xFF, 0xFF00, 0xFF0000, 0}, 1);
  // Marked as a cube map, but with the bits of only two faces.
  partial.caps2 = 0x200 | 0x400 | 0x800;
  DdsParts mips = testing::BlockDds("DXT1", 4, 4, Bytes(64));
  mips.mip_count = 4;
  // The data is far too short for this size as well, so the expected reason shows that the limit
  // on the sides is checked first.
  DdsParts huge = testing::BlockDds("DXT1", 40000, 4, Bytes(8));
  DdsParts odd_masks = Masked(kRgb, 16, {0xF0F0, 0x0F00, 0x000F, 0}, 1);
  // 8 x 8 texels are four blocks of 16 bytes, so the file is one byte short.
  DdsParts short_blocks = testing::BlockDds("DXT5", 8, 8, Bytes(63));
  // 16384 x 16384 texels of 16 bytes are exactly 2^32, a size that 32-bit arithmetic would turn
  // into 0.
  DdsParts lying = testing::Dx10Dds(2, 16384, 16384, Bytes(64));
  // One face has 5592405 blocks in the levels from 8192 down to 4, and one each for 2 x 2 and 1 x
  // 1. Times 16 bytes and six faces, that makes the 536871072 in the message.
  DdsParts lying_cube = testing::Dx10Dds(98, 8192, 8192, Bytes(64));
  lying_cube.misc_flag = 0x4;
  lying_cube.mip_count = 14;
  // A whole 128-byte header with no blocks after it, to be cut below.
  const Bytes header = BuildDds(testing::BlockDds("DXT1", 4, 4, {}));
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {BuildDds(volume), "the DDS file is a volume texture, which texcube does not show"},
      {BuildDds(legacy_volume), "the DDS file is a volume texture, which texcube does not show"},
      {BuildDds(array), "the DDS file is a texture array of 2 elements, which texcube does not show"},
      {BuildDds(partial), "the DDS file is a cube map without all six faces, which texcube does not show"},
      {BuildDds(testing::BlockDds("ETC1", 4, 4, Bytes(8))), "the DDS pixel format ETC1 is not one texcube reads"},
      {BuildDds(testing::Dx10Dds(45, 4, 4, Bytes(64))), "the DDS file's DXGI format 45 is not one texcube reads"},
      {BuildDds(odd_masks),
       "the DDS pixel format of 16 bits a texel with the masks 0000F0F0 00000F00 0000000F 00000000 (R, G, B, A) "
       "is not one texcube reads"},
      {BuildDds(mips), "the DDS header counts 4 mip levels, where a 4 x 4 picture has at most 3"},
      {BuildDds(huge), "the image is 40000 x 4 pixels: its width is over the 32768 pixels a side that texcube accepts"},
      {BuildDds(short_blocks), "the file is truncated: its 8 x 8 BC3 picture needs 64 bytes, but only 63 "
                               "follow the header"},
      {BuildDds(lying), "the file is truncated: its 16384 x 16384 RGBA float picture needs 4294967296 bytes, but "
                        "only 64 follow the header"},
      {BuildDds(lying_cube), "the file is truncated: its 8192 x 8192 BC7 cube map with 14 mip levels needs "
                             "536871072 bytes, but only 64 follow the header"},
      {Bytes(header.begin(), header.begin() + 100), "the file is truncated: its DDS header needs 128 bytes, the file has 100"},
      {Bytes(header.begin(), header.end() - 4) , "the file is truncated: its DDS header needs 128 bytes, the file has 124"},
  };
  testing::TempDir dir;
  // Nothing of the size a header claims is allocated before the file is
  // known to hold it.
  for (const auto& [bytes, reason] : cases) {
    // Reset for each case, so that the peak checked below, under 64 KiB, belongs to that file
    // alone.
    test::ResetLargestAllocation();
    EXPECT_EQ(testing::RefusalReason(dir, "bad.dds", bytes), reason);
    EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 16) << reason;
  }
}

// Every cut of a DX10 cube map of mip levels is refused.
TEST(DdsDecoder, EveryCutIsRefused) {
  // A face takes 32 + 8 + 8 + 8 = 56 bytes, so the six need 336, and the cuts fall in the headers,
  // between faces and inside levels.
  DdsParts p = testing::Dx10Dds(71, 8, 8, Bytes(6 * (32 + 8 + 8 + 8), 5));
  p.misc_flag = 0x4;
  p.mip_count = 4;
  const Bytes whole = BuildDds(p);
  testing::TempDir dir;
  // The whole file has to be readable, or the refusals below would say nothing about the cuts.
  EXPECT_EQ(ReadTextureFile(dir.Write("whole.dds", whole)).cube_faces.size(), 6u);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(testing::RefusalReason(dir, "cut.dds", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size))).empty())
        << size;
  }
}

// Blocks are read on from the open file straight into their levels: they
// must be the blocks the same bytes give from memory, past the first bytes
// read to sniff the file too, and a file cut short refused for the same
// reason.
TEST(DdsDecoder, BlocksReadFromTheFileAreTheBytesInMemory) {
  struct Case {
    const char* name;
    DdsParts parts;
  };
  // The sizes are the levels of 64 x 64 at 16 bytes a block: 256 blocks, then 64, 16 and 4, then
  // one each for 4 x 4, 2 x 2 and 1 x 1.
  DdsParts chain = testing::Dx10Dds(98, 64, 64, testing::Noise(4096 + 1024 + 256 + 64 + 16 + 16 + 16, 11));
  chain.mip_count = 7;
  // At 8 bytes a block, a 32 x 32 face takes 696 bytes over its six levels, and the faces follow
  // one another with all their levels.
  DdsParts cube = testing::Dx10Dds(71, 32, 32, testing::Noise(6 * (512 + 128 + 32 + 8 + 8 + 8), 12));
  cube.misc_flag = 0x4;
  cube.mip_count = 6;
  const std::vector<Case> cases = {
      {"a BC7 chain, DX10 header", chain},
      {"one BC1 level, legacy header", testing::BlockDds("DXT1", 128, 64, testing::Noise(4096, 13))},
      {"a BC1 cube map of mip levels", cube},
  };
  testing::TempDir dir;
  // Flattens an image into its levels, sizes included, so that one comparison covers a cube map
  // and a single picture alike. A single picture is treated as a list of one face; the loop keeps
  // that temporary list alive until it ends.
  const auto levels_of = [](const TextureImage& image) {
    std::vector<std::pair<std::pair<int, int>, Bytes>> levels;
    for (const TextureImage& face : image.cube_faces.empty() ? std::vector<TextureImage>{image} : image.cube_faces) {
      for (const BlockLevel& level : face.blocks->levels) {
        levels.push_back({{level.width, level.height}, Bytes(level.blocks.begin(), level.blocks.end())});
      }
    }
    return levels;
  };
  for (const Case& c : cases) {
    const Bytes bytes = BuildDds(c.parts);
    const std::string path = dir.Write("blocks.dds", bytes);
    const TextureImage from_file = ReadTextureFile(path);
    // The same bytes again, but decoded from a buffer that already holds them all. The path is the
    // same for both, though here it only names the picture.
    const TextureImage from_memory = DecodePicture(bytes.data(), bytes.size(), path);
    EXPECT_EQ(levels_of(from_file), levels_of(from_memory)) << c.name;
    EXPECT_EQ(from_file.pixel_format, from_memory.pixel_format) << c.name;
    EXPECT_EQ(from_file.mip_levels, from_memory.mip_levels) << c.name;
    EXPECT_EQ(from_file.cube_faces.size(), from_memory.cube_faces.size()) << c.name;

    // The last byte belongs to the last level, of the last face in the cube, so the levels before
    // it are complete when the shortage shows.
    const Bytes cut(bytes.begin(), bytes.end() - 1);
    std::string memory_reason;
    try {
      DecodePicture(cut.data(), cut.size(), path);
    } catch (const TextureError& error) {
      memory_reason = error.reason();
    }
    // An empty reason would mean that the cut was decoded from memory, and two empty reasons would
    // pass the next check.
    EXPECT_NE(memory_reason, "") << c.name;
    EXPECT_EQ(testing::RefusalReason(dir, "cut.dds", cut), memory_reason) << c.name;
  }
}

}  // namespace
}  // namespace texcube
