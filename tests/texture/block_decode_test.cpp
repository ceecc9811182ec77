// Blocks decoded on the processor: libsquish's blocks for BC1-BC5 against
// PIL's decode of the same blocks in a DDS file, the row order either way,
// signed BC4/BC5 values by hand, and what cannot be decoded.
#include "texture/block_decode.h"

#include <gtest/gtest.h>
#include <squish.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/dds_builder.h"
#include "tests/support/independent_decode.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "texture/block_size.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 7 x 5 texels take 2 x 2 blocks, so a picture needs 32 bytes at 8 bytes a block and 64 at 16.
constexpr int kWidth = 7;  // partial blocks on the right and at the bottom
constexpr int kHeight = 5;

// Wraps raw blocks as a one-level image with no texels, the form DecodeBlocks takes. The byte
// count is not checked against the size here, which lets the refusal test pass too few.
TextureImage BlockImage(BlockFormat format, int channels, Bytes blocks, int width = kWidth,
                        int height = kHeight, bool is_signed = false) {
  auto picture = std::make_shared<BlockPicture>();
  picture->format = format;
  picture->is_signed = is_signed;
  picture->levels.push_back({width, height, {blocks.begin(), blocks.end()}});
  TextureImage image;
  image.width = width;
  image.height = height;
  image.channels = channels;
  image.blocks = picture;
  return image;
}

// Noise with alpha on both sides of BC1's cut at 128, so that punched-through
// texels appear.
Bytes NoisyRgba() { return testing::Noise(std::size_t{4} * kWidth * kHeight, 11); }

// One format under its three names: the code in the DDS file, libsquish's flag and our own enum.
struct Case {
  const char* four_cc;
  int squish_flags;
  BlockFormat format;
  int channels;  // as PIL reads the file
};

TEST(BlockDecode, LibsquishBlocksDecodeAsPilDecodesThem) {
  const std::vector<Case> cases = {
      {"DXT1", squish::kDxt1, BlockFormat::BC1, 4}, {"DXT3", squish::kDxt3, BlockFormat::BC2, 4},
      {"DXT5", squish::kDxt5, BlockFormat::BC3, 4}, {"ATI1", squish::kBc4, BlockFormat::BC4, 3},
      {"ATI2", squish::kBc5, BlockFormat::BC5, 3},
  };
  testing::TempDir dir;
  std::vector<std::string> paths;
  std::vector<TextureImage> ours;
  // The same blocks go to both decoders, to ours directly and to PIL inside a DDS file. PIL runs
  // once, after the loop has written all the files, so paths, ours and cases must stay in the same
  // order.
  for (const Case& c : cases) {
    const Bytes blocks = testing::SquishBlocks(NoisyRgba(), kWidth, kHeight, c.squish_flags);
    paths.push_back(dir.Write(std::string(c.four_cc) + ".dds",
                              testing::BuildDds(testing::BlockDds(c.four_cc, kWidth, kHeight, blocks))));
    ours.push_back(DecodeBlocks(BlockImage(c.format, c.channels, blocks), paths.back()));
  }
  const std::vector<testing::IndependentTexture> pil = testing::DecodeTexturesWithPil(paths);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(ours[k].width, kWidth);
    EXPECT_EQ(ours[k].height, kHeight);
    // A decoded image holds texels in place of blocks.
    EXPECT_FALSE(ours[k].blocks);
    EXPECT_EQ(pil[k].channels, cases[k].channels) << cases[k].four_cc;
    // Comparing inside EXPECT_TRUE keeps a failure to one line instead of printing both buffers.
    EXPECT_TRUE(ours[k].texels == pil[k].texels) << cases[k].four_cc << " differs from PIL's decode";
  }
}

TEST(BlockDecode, BlocksStoredBottomRowFirstAreNotTurned) {
  const Bytes blocks = testing::SquishBlocks(NoisyRgba(), kWidth, kHeight, squish::kDxt5);
  TextureImage image = BlockImage(BlockFormat::BC3, 4, blocks);
  const TextureImage top_first = DecodeBlocks(image, "a.dds");
  // The flag is changed in a copy, since image.blocks is a shared pointer. Both pictures hold the
  // same block bytes and differ only in the row order they claim.
  auto bottom = std::make_shared<BlockPicture>(*image.blocks);
  bottom->first_row_on_top = false;
  image.blocks = bottom;
  const TextureImage bottom_first = DecodeBlocks(image, "a.ktx");
  const std::size_t row = 4 * kWidth;
  // Row 0 of one result must be row 4 of the other, row 1 row 3, and so on.
  for (std::size_t y = 0; y < kHeight; ++y) {
    EXPECT_TRUE(std::equal(&top_first.texels[y * row], &top_first.texels[(y + 1) * row],
                           &bottom_first.texels[(kHeight - 1 - y) * row]))
        << "row " << y;
  }
}

// A BC4 block of endpoints e0, e1 whose 16 texels all take index.
Bytes ChannelBlock(std::uint8_t e0, std::uint8_t e1, int index) {
  // The two endpoints come first, then 48 bits of 3-bit indices, lowest bit first. An index can
  // cross bytes: texel 2 starts at bit 22, so index 6 sets bit 23 in byte 2 and bit 24 in byte 3.
  Bytes block = {e0, e1, 0, 0, 0, 0, 0, 0};
  for (int t = 0; t < 16; ++t) {
    const int bit = 16 + 3 * t;
    for (int b = 0; b < 3; ++b) {
      if ((index >> b) & 1) block[(bit + b) / 8] |= static_cast<std::uint8_t>(1 << ((bit + b) % 8));
    }
  }
  return block;
}

TEST(BlockDecode, SignedChannelsShowMinusOneToOneAsBytes) {
  struct Signed {
    std::uint8_t e0, e1;
    int index;
    std::uint8_t shown;
  };
  // The expected byte is the signed value plus 128, rounded: -90.7 gives 37. Endpoints must be
  // compared as signed numbers to choose the ramp: 0x7F, 0x81 is 127 over -127 and has 8 values,
  // though as plain bytes the first is the smaller.
  const std::vector<Signed> cases = {
      {0x7F, 0x81, 0, 255},  // +1
      {0x7F, 0x81, 1, 1},    // -127
      {0x80, 0x7F, 0, 1},    // -128 counts as -127
      {0x00, 0x00, 0, 128},  // 0
      {0x81, 0x7F, 6, 0},    // the 6-value ramp's own -1
      {0x81, 0x7F, 7, 255},  // and its +1
      {0x7F, 0x81, 7, 37},   // 8-value ramp: (1 * 127 + 6 * -127) / 7 = -90.7
  };
  for (const Signed& c : cases) {
    const TextureImage grey =
        DecodeBlocks(BlockImage(BlockFormat::BC4, 3, ChannelBlock(c.e0, c.e1, c.index), 4, 4, true), "s.dds");
    EXPECT_EQ(grey.texels[0], c.shown) << int(c.e0) << " " << int(c.e1) << " " << c.index;
    EXPECT_EQ(grey.texels[1], c.shown);
    // A BC5 block is two such blocks, red first and then green. The zero block shows green as 128,
    // while blue, which BC5 does not store, is expected to be 0.
    Bytes two = ChannelBlock(c.e0, c.e1, c.index);
    const Bytes zero = ChannelBlock(0, 0, 0);
    two.insert(two.end(), zero.begin(), zero.end());
    const TextureImage rg = DecodeBlocks(BlockImage(BlockFormat::BC5, 3, two, 4, 4, true), "s.dds");
    EXPECT_EQ(rg.texels[0], c.shown);
    EXPECT_EQ(rg.texels[1], 128);
    EXPECT_EQ(rg.texels[2], 0);
  }
}

TEST(BlockDecode, RefusesWhatItCannotDecode) {
  struct Refusal {
    BlockFormat format;
    std::size_t bytes;
    std::string reason;
  };
  // The BC6H and BC7 cases are also short of the 64 bytes they would need, so their reasons show
  // that the format is checked before the length.
  const std::vector<Refusal> cases = {
      {BlockFormat::BC6H, 32, "its BC6H blocks cannot be decoded without the graphics card: texcube "
                              "decodes BC1 to BC5 itself"},
      {BlockFormat::BC7, 32, "its BC7 blocks cannot be decoded without the graphics card: texcube "
                             "decodes BC1 to BC5 itself"},
      {BlockFormat::BC3, 31, "the file is truncated: its 7 x 5 blocks need 64 bytes, but only 31 are there"},
      {BlockFormat::BC1, 0, "the file is truncated: its 7 x 5 blocks need 32 bytes, but only 0 are there"},
  };
  for (const Refusal& c : cases) {
    try {
      DecodeBlocks(BlockImage(c.format, 4, Bytes(c.bytes)), "x.dds");
      // Reached only if DecodeBlocks returned instead of throwing.
      ADD_FAILURE() << BlockFormatName(c.format) << " was decoded";
    } catch (const TextureError& error) {
      EXPECT_EQ(error.file(), "x.dds");
      EXPECT_EQ(error.reason(), c.reason);
    }
  }
}

// A caller can therefore pass an image on without asking first whether it holds blocks.
TEST(BlockDecode, ImageWithoutBlocksIsReturnedAsItIs) {
  const TextureImage plain(2, 1, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(DecodeBlocks(plain, "p.png").texels, plain.texels);
}

}  // namespace
}  // namespace texcube
