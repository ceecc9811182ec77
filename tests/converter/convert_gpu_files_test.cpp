// texcube-convert on DDS and KTX files: blocks written as DecodeBlocks
// decodes them, BC7 refused by name, and a cube map file written with
// --faces or --cross only, a plain conversion pointing at them.
#include <gtest/gtest.h>
#include <squish.h>

#include <string>
#include <vector>

#include "tests/converter/convert_run.h"
#include "tests/support/dds_builder.h"
#include "tests/support/file_contents.h"
#include "tests/support/ktx_builder.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "texture/block_decode.h"
#include "texture/texture_file.h"

namespace texcube::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ReadBytes;
using testing::TempDir;

TEST(ConvertGpuFiles, BlocksAreWrittenDecoded) {
  TempDir dir;
  // 6 x 5 is no multiple of the 4 x 4 block, so the picture takes 2 x 2 blocks, and the right and
  // top or bottom edge blocks are only partly used: the decoded texels must be cut back to 6 x 5.
  const Bytes blocks = testing::SquishBlocks(testing::Noise(4 * 6 * 5, 3), 6, 5, squish::kDxt5);
  const std::string dds = dir.Write("a.dds", testing::BuildDds(testing::BlockDds("DXT5", 6, 5, blocks)));
  ASSERT_EQ(RunConvert({"--raw", dds, dir.File("a.rgba")}).status, 0);
  // The expected texels come from DecodeBlocks itself, so this pins that the converter writes them
  // unchanged, not that the decoding is right.
  EXPECT_EQ(ReadBytes(dir.File("a.rgba")), DecodeBlocks(ReadTextureFile(dds), dds).texels);

  // A 4 x 4 picture is a single BC7 block of 16 bytes.
  const std::string bc7 = dir.Write("b.dds", testing::BuildDds(testing::Dx10Dds(98, 4, 4, Bytes(16))));
  const ConvertOutcome refused = RunConvert({bc7, dir.File("b.png")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "texcube-convert: " + bc7 +
                             ": its BC7 blocks cannot be decoded without the graphics card: texcube decodes "
                             "BC1 to BC5 itself\n");
  // The missing b.png shows that the refused run left no output behind.
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"a.dds", "a.rgba", "b.dds"}));
}

// Six 2 x 2 RGB faces in a KTX file (rows padded to 8 bytes), face f of
// grey 40 * f.
std::string CubeKtx(const TempDir& dir) {
  std::vector<Bytes> faces;
  for (std::uint8_t f = 0; f < 6; ++f) {
    const std::uint8_t v = static_cast<std::uint8_t>(40 * f);
    // Two rows of two RGB pixels: 6 bytes of grey and 2 of padding each, so 16 bytes a face in the
    // file but 12 once the padding is dropped.
    faces.push_back({v, v, v, v, v, v, 0, 0, v, v, v, v, v, v, 0, 0});
  }
  testing::KtxParts p;
  p.gl_format = 0x1907;
  p.width = 2;
  p.height = 2;
  p.faces = 6;
  p.data = testing::KtxLevels({faces});
  return dir.Write("sky.ktx", testing::BuildKtx(p));
}

TEST(ConvertGpuFiles, ACubeMapFileIsWrittenAsFacesOrACross) {
  TempDir dir;
  const std::string ktx = CubeKtx(dir);
  ASSERT_EQ(RunConvert({"--faces", ktx, dir.File("sky")}).status, 0);
  // The faces lie in the order +X, -X, +Y, -Y, +Z, -Z, so ny is face 3, grey 40 * 3 = 120, and its
  // 2 x 2 RGB texels are 12 bytes. Padding taken for pixels would show up as zeros.
  ASSERT_EQ(RunConvert({"--raw", dir.File("sky_ny.png"), dir.File("ny.rgb")}).status, 0);
  EXPECT_EQ(ReadBytes(dir.File("ny.rgb")), Bytes(12, 120));
  ASSERT_EQ(RunConvert({"--cross", ktx, dir.File("cross.png")}).status, 0);
  ASSERT_EQ(RunConvert({"--raw", dir.File("cross.png"), dir.File("cross.rgb")}).status, 0);
  // The cross is 4 faces wide and 3 high, so 8 x 6 pixels of 3 bytes, 144 in all.
  EXPECT_EQ(ReadBytes(dir.File("cross.rgb")).size(), 3u * 8 * 6);

  // The arguments are well formed and only the file's content rules the conversion out, so this is
  // a failure, status 1, and not bad usage.
  const ConvertOutcome plain = RunConvert({ktx, dir.File("sky.png")});
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.err, "texcube-convert: " + ktx +
                           ": it is a cube map of six faces: write them with --faces PREFIX, or as a "
                           "horizontal cross with --cross\n");
}

// Blocks in a cross's shape are decoded before the faces are cut.
TEST(ConvertGpuFiles, BlocksInALayoutAreCutIntoFaces) {
  TempDir dir;
  // 16 x 12 is a cross of 4 x 3 cells of 4 x 4 pixels, so each face is exactly one block.
  const Bytes blocks = testing::SquishBlocks(Bytes(4 * 16 * 12, 200), 16, 12, squish::kDxt1);
  const std::string dds = dir.Write("cross.dds", testing::BuildDds(testing::BlockDds("DXT1", 16, 12, blocks)));
  ASSERT_EQ(RunConvert({"--faces", dds, dir.File("c")}).status, 0);
  ASSERT_EQ(RunConvert({"--raw", dir.File("c_pz.png"), dir.File("pz.rgb")}).status, 0);
  // DXT1 keeps its end colours in 16 bits, so the grey of 200 may come back slightly changed; the
  // expected value is taken from the decoded picture instead.
  const std::uint8_t grey = DecodeBlocks(ReadTextureFile(dds), dds).texels.at(0);
  // Without this a decoder that gave only zeros would agree with a black face and pass.
  EXPECT_NE(grey, 0);
  EXPECT_EQ(ReadBytes(dir.File("pz.rgb")), Bytes(3 * 4 * 4, grey));
}

}  // namespace
}  // namespace texcube::test
