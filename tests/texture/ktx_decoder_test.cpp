// Our KTX 1 reader through the viewer's file path: every uncompressed
// format and type in both byte orders against the values the test wrote,
// the row order with and without KTXorientation, blocks with their mip
// chain, cube maps with their padding, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/tone_map.h"
#include "tests/app/allocation_counter.h"
#include "tests/support/ktx_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/same_as_pil.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::KtxLevels;
using testing::KtxParts;

constexpr std::uint32_t kByte = 0x1401;
constexpr std::uint32_t kHalf = 0x140B;
constexpr std::uint32_t kFloat = 0x1406;
const std::pair<std::string, std::string> kTopDown = {"KTXorientation", "S=r,T=d"};

// Makes one mip level with one face. The texel bytes go in as given, so a caller that asks for a
// big-endian file swaps its halves and floats beforehand, and pads each row to 4 bytes itself.
KtxParts Texels(std::uint32_t gl_format, std::uint32_t gl_type, std::uint32_t width, std::uint32_t height,
                Bytes level, bool big_endian = false) {
  KtxParts p;
  p.big_endian = big_endian;
  p.gl_type = gl_type;
  p.gl_type_size = gl_type == kByte ? 1 : gl_type == kHalf ? 2 : 4;
  p.gl_format = gl_format;
  p.width = width;
  p.height = height;
  p.data = KtxLevels({{level}}, big_endian);
  return p;
}

TextureImage Read(const KtxParts& parts) {
  testing::TempDir dir;
  return ReadTextureFile(dir.Write("t.ktx", testing::BuildKtx(parts)));
}

// A 3 x 2 picture, rows padded to 4 bytes, its first row at the bottom as
// KTX keeps it without an orientation; the texture image holds it as stored.
TEST(KtxDecoder, EveryByteFormatReadsAsStored) {
  // The file bytes count upward, so a channel read from the wrong place shows. Grey and red are
  // repeated into three channels, RG gets a blue of 0, and BGRA exchanges its first and third
  // bytes: 1, 2, 3, 4 becomes 3, 2, 1, 4. Rows of 9 bytes are padded to 12 and rows of 6 to 8, and
  // that padding must not turn up in the texels.
  struct Case {
    std::uint32_t gl_format;
    Bytes rows;  // two of them, each padded
    Bytes texels;
    int channels;
    const char* pixel_format;
  };
  const std::vector<Case> cases = {
      {0x1908, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, 4, "RGBA 8"},
      {0x1907, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 3, "RGB 8"},
      {0x80E1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
       {3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12, 15, 14, 13, 16, 19, 18, 17, 20, 23, 22, 21, 24}, 4, "BGRA 8"},
      {0x1909, {1, 2, 3, 0, 4, 5, 6, 0}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}, 3, "grey 8"},
      {0x1903, {1, 2, 3, 0, 4, 5, 6, 0}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}, 3, "R 8"},
      {0x190A, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0},
       {1, 1, 1, 2, 3, 3, 3, 4, 5, 5, 5, 6, 7, 7, 7, 8, 9, 9, 9, 10, 11, 11, 11, 12}, 4, "grey and alpha 8"},
      {0x8227, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0},
       {1, 2, 0, 3, 4, 0, 5, 6, 0, 7, 8, 0, 9, 10, 0, 11, 12, 0}, 3, "RG 8"},
  };
  for (const Case& c : cases) {
    const TextureImage image = Read(Texels(c.gl_format, kByte, 3, 2, c.rows));
    EXPECT_EQ(image.format, "KTX");
    EXPECT_EQ(image.pixel_format, c.pixel_format);
    EXPECT_EQ(image.channels, c.channels) << c.pixel_format;
    EXPECT_EQ(image.texels, c.texels) << c.pixel_format;
  }
}

// With T=d the first row is on top: the texture image holds it last.
TEST(KtxDecoder, OrientationTurnsTexelsAndMarksBlocks) {
  // A row of one RGBA pixel is 4 bytes and needs no padding, so the turned picture is just the two
  // halves exchanged.
  KtxParts texels = Texels(0x1908, kByte, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(Read(texels).texels, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  // Another entry comes first, so the reader has to step over it to find the orientation.
  texels.key_values = {{"KTXwriter", "a test"}, kTopDown};
  EXPECT_EQ(Read(texels).texels, (Bytes{5, 6, 7, 8, 1, 2, 3, 4}));

  // Type and format 0 mark compressed data, and the internal format alone names the kind of block.
  // For blocks the row order is reported in a flag, which the two reads below expect to differ.
  KtxParts blocks;
  blocks.gl_type = 0;
  blocks.gl_type_size = 1;
  blocks.gl_format = 0;
  blocks.gl_internal_format = 0x83F3;  // DXT5
  blocks.width = 4;
  blocks.height = 4;
  blocks.data = KtxLevels({{Bytes(16, 7)}});
  const TextureImage bottom_first = Read(blocks);
  ASSERT_TRUE(bottom_first.blocks);
  EXPECT_FALSE(bottom_first.blocks->first_row_on_top);
  blocks.key_values = {kTopDown};
  EXPECT_TRUE(Read(blocks).blocks->first_row_on_top);
}

// The same three numbers must come out of each file. Values below 0 and above 1 stay as they are
// in hdr, and the 8-bit texels are tone mapped from them. Three halves take 6 bytes, so two zero
// bytes pad the row to 8; three floats take 12 and need none.
TEST(KtxDecoder, HalvesAndFloatsInEitherByteOrderFillHdr) {
  // 0.25, 4, -1 as halves and floats, little-endian bytes.
  const Bytes halves = {0x00, 0x34, 0x00, 0x44, 0x00, 0xBC, 0x00, 0x00};
  const Bytes floats = {0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x40, 0, 0, 0x80, 0xBF};
  const auto swapped = [](Bytes bytes, std::size_t size) {
    for (std::size_t k = 0; k + size <= bytes.size(); k += size) std::reverse(&bytes[k], &bytes[k + size]);
    return bytes;
  };
  for (const bool big : {false, true}) {
    const TextureImage half = Read(Texels(0x1907, kHalf, 1, 1, big ? swapped(halves, 2) : halves, big));
    ASSERT_TRUE(half.is_hdr());
    EXPECT_EQ(*half.hdr, (std::vector<float>{0.25f, 4.0f, -1.0f})) << big;
    EXPECT_EQ(half.pixel_format, "RGB half");
    EXPECT_EQ(half.texels, ToneMapped(*half.hdr, 3, 0));
    const TextureImage single = Read(Texels(0x1907, kFloat, 1, 1, big ? swapped(floats, 4) : floats, big));
    EXPECT_EQ(*single.hdr, (std::vector<float>{0.25f, 4.0f, -1.0f})) << big;
  }
}

// BC7 stores 4 x 4 pixels in 16 bytes. Level 0 of 8 x 8 takes four blocks, and the 4 x 4, 2 x 2
// and 1 x 1 levels take one whole block each. Each level is filled with its own number, so
// mixed-up contents would show in the last level's check.
TEST(KtxDecoder, BlocksKeepEveryMipLevel) {
  KtxParts p;
  p.gl_type = 0;
  p.gl_format = 0;
  p.gl_internal_format = 0x8E8D;  // SRGB_ALPHA_BPTC_UNORM
  p.width = 8;
  p.height = 8;
  p.mip_levels = 4;
  // The byte order given to KtxLevels has to agree with p.big_endian, set below, or the level
  // sizes and the header would be written in different orders.
  p.data = KtxLevels({{Bytes(64, 1)}, {Bytes(16, 2)}, {Bytes(16, 3)}, {Bytes(16, 4)}}, true);
  p.big_endian = true;
  const TextureImage image = Read(p);
  ASSERT_TRUE(image.blocks);
  EXPECT_EQ(image.pixel_format, "BC7 sRGB");
  EXPECT_EQ(image.mip_levels, 4);
  ASSERT_EQ(image.blocks->levels.size(), 4u);
  EXPECT_EQ(image.blocks->levels[3].blocks, LevelBlocks(16, 4));
  EXPECT_EQ(image.blocks->levels[1].width, 4);
}

// Six 1 x 1 RGB faces: 3 bytes each, padded to 4.
TEST(KtxDecoder, SixFacesAreACubeMapInGlOrder) {
  // The red value is the face's number, which shows the order; the fourth byte is padding and must
  // be gone from the result.
  std::vector<Bytes> faces;
  for (std::uint8_t f = 0; f < 6; ++f) faces.push_back({f, 10, 20, 0});
  KtxParts p = Texels(0x1907, kByte, 1, 1, {});
  p.faces = 6;
  p.data = KtxLevels({faces});
  const TextureImage cube = Read(p);
  EXPECT_TRUE(cube.texels.empty());
  ASSERT_EQ(cube.cube_faces.size(), 6u);
  for (std::uint8_t f = 0; f < 6; ++f) EXPECT_EQ(cube.cube_faces[f].texels, (Bytes{f, 10, 20}));
}

TEST(KtxDecoder, RefusesWhatItCannotShowByName) {
  KtxParts array = Texels(0x1908, kByte, 1, 1, Bytes(4));
  array.array_elements = 2;
  KtxParts volume = Texels(0x1908, kByte, 1, 1, Bytes(4));
  volume.depth = 2;
  KtxParts faces = Texels(0x1908, kByte, 1, 1, Bytes(4));
  faces.faces = 3;
  KtxParts lying = Texels(0x1908, kByte, 2, 1, Bytes(4));
  KtxParts cut = Texels(0x1908, kByte, 2, 2, Bytes(16));
  cut.data.resize(cut.data.size() - 1);
  KtxParts mips = Texels(0x1908, kByte, 1, 1, Bytes(4));
  mips.mip_levels = 2;
  KtxParts etc = Texels(0, 0, 4, 4, Bytes(8));
  etc.gl_internal_format = 0x8D64;
  KtxParts shorts = Texels(0x1908, 0x1403, 1, 1, Bytes(8));
  KtxParts key_values = Texels(0x1908, kByte, 1, 1, Bytes(4));
  key_values.key_values = {{"KTXorientation", "T=d"}};
  Bytes bad_key_values = testing::BuildKtx(key_values);
  // Byte 64 is the first after the header: the low byte of the first entry's size, made larger
  // than the key/value data.
  bad_key_values[64] = 200;
  // Only 16 bytes, fewer than the 64 of a KTX 1 header, so the KTX 2 mark has to be looked at
  // before the length, or the file would be called truncated.
  const Bytes ktx2 = {0xAB, 'K', 'T', 'X', ' ', '2', '0', 0xBB, '\r', '\n', 0x1A, '\n', 0, 0, 0, 0};
  KtxParts lying_size = Texels(0x1908, kFloat, 8192, 8192, {});
  // The size field 0, 0, 0, 16 is 16 x 2^24 = 268435456 in little-endian order, where 8192 x 8192
  // pixels of 16 bytes take 1073741824.
  lying_size.data = {0, 0, 0, 16, 1, 2, 3, 4};  // 256 MiB, where floats take 1 GiB
  KtxParts lying_data = Texels(0x1908, kByte, 8192, 8192, {});
  // Here the stated size is right for 8192 x 8192 pixels of 4 bytes, so only a comparison with
  // what the file still holds can refuse it.
  lying_data.data = {0, 0, 0, 16, 1, 2, 3, 4};  // 256 MiB said, 4 bytes there
  // Cut at 40 bytes the header itself is short; cut at 64 it is whole, but the 4-byte level size
  // after it is gone.
  const Bytes header = testing::BuildKtx(Texels(0x1908, kByte, 1, 1, {}));
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {ktx2, "the file is a KTX 2 file, and KTX 2 is not supported yet (only KTX 1 is)"},
      {testing::BuildKtx(array), "the KTX file is a texture array of 2 elements, which texcube does not show"},
      {testing::BuildKtx(volume), "the KTX file is a 3D texture, which texcube does not show"},
      {testing::BuildKtx(faces), "the KTX header counts 3 faces, not 1 or 6"},
      {testing::BuildKtx(lying), "the KTX mip level 0 gives its size as 4 bytes, where its 2 x 1 RGBA 8 texels take 8"},
      {testing::BuildKtx(cut), "the file is truncated: its mip level 0 needs 16 bytes, but only 15 follow"},
      {testing::BuildKtx(mips), "the KTX header counts 2 mip levels, where a 1 x 1 picture has at most 1"},
      {testing::BuildKtx(etc), "the KTX file's compressed format 0x8D64 is not one texcube reads"},
      {testing::BuildKtx(shorts), "the KTX file's texels of GL format 0x1908 and type 0x1403 are not ones texcube reads"},
      {testing::BuildKtx(lying_size), "the KTX mip level 0 gives its size as 268435456 bytes, where its 8192 x "
                                      "8192 RGBA float texels take 1073741824"},
      {testing::BuildKtx(lying_data), "the file is truncated: its mip level 0 needs 268435456 bytes, but only 4 follow"},
      {bad_key_values, "a KTX key/value entry of 200 bytes runs past the key/value data"},
      {Bytes(header.begin(), header.begin() + 40), "the file is truncated: a KTX header needs 64 bytes, the file has 40"},
      {Bytes(header.begin(), header.begin() + 64), "the file is truncated: its mip level 0 needs 4 bytes, but only 0 follow"},
  };
  testing::TempDir dir;
  for (const auto& [bytes, reason] : cases) {
    test::ResetLargestAllocation();
    EXPECT_EQ(testing::RefusalReason(dir, "bad.ktx", bytes), reason);
    // Each single allocation stays under 64 KiB although two of the files claim 256 MiB of texels
    // or more, so sizes have to be checked before memory is taken.
    EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 16) << reason;
  }
}

// Every cut of a cube map of mip levels, with key/value data, is refused.
TEST(KtxDecoder, EveryCutIsRefused) {
  // Level 0 has six faces of 2 x 2 x 4 = 16 bytes, and level 1 has six of 4 bytes.
  KtxParts p = Texels(0x1908, kByte, 2, 2, {});
  p.faces = 6;
  p.mip_levels = 2;
  p.key_values = {kTopDown};
  p.data = KtxLevels({std::vector<Bytes>(6, Bytes(16, 9)), std::vector<Bytes>(6, Bytes(4, 8))});
  const Bytes whole = testing::BuildKtx(p);
  testing::TempDir dir;
  // The uncut file must load, or the refusals below would prove nothing about the cuts.
  EXPECT_EQ(ReadTextureFile(dir.Write("whole.ktx", whole)).cube_faces.size(), 6u);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(testing::RefusalReason(dir, "cut.ktx", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size))).empty())
        << size;
  }
}

}  // namespace
}  // namespace texcube
