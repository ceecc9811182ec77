// Radiance pictures by our reader through the viewer's file path, written
// by the test's own writer (run-length and flat scanlines, every
// orientation) and compared with the values of Radiance's rule worked out
// apart; the texels show them at exposure 0; and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/tone_map.h"
#include "tests/support/picture_files.h"
#include "tests/support/radiance_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/same_as_pil.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::RadianceParts;
using testing::TempDir;
using testing::WithoutLast;

TextureImage Read(const TempDir& dir, const std::string& name, const RadianceParts& parts) {
  return ReadTextureFile(dir.Write(name, testing::BuildRadiance(parts)));
}

// Noise with runs to pack, exponents of 0 (black) and both extremes among them.
Bytes NoisyRgbe(std::size_t pixels, std::uint32_t seed) {
  Bytes rgbe = testing::Noise(4 * pixels, seed);
  for (std::size_t i = 0; i + 20 <= rgbe.size(); i += 40) {
    for (std::size_t k = 4; k < 20; ++k) rgbe[i + k] = rgbe[i + k % 4];
  }
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t e = rgbe[4 * i + 3];
    rgbe[4 * i + 3] = i % 7 == 0 ? 0 : i % 11 == 0 ? 255 : i % 13 == 0 ? 1 : static_cast<std::uint8_t>(120 + e % 20);
  }
  return rgbe;
}

// The values of rgbe in the order given (the picture's own, top row first)
// as the image holds them, bottom row first.
std::vector<float> ValuesBottomUp(const Bytes& rgbe, int width, int height) {
  std::vector<float> values;
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &rgbe[4 * (static_cast<std::size_t>(y) * width + x)];
      for (int c = 0; c < 3; ++c) values.push_back(testing::RgbeValue(p[c], p[3]));
    }
  }
  return values;
}

TEST(RadianceDecoder, RunLengthAndFlatScanlinesGiveTheRulesValues) {
  // Over 255 wide, so that the length's high byte counts; big enough for
  // the texels to be made behind the decode.
  constexpr int kWidth = 300;
  constexpr int kHeight = 300;
  const Bytes rgbe = NoisyRgbe(kWidth * kHeight, 3);
  const std::vector<float> expected = ValuesBottomUp(rgbe, kWidth, kHeight);
  TempDir dir;
  for (const bool run_length : {true, false}) {
    RadianceParts parts;
    parts.resolution = "-Y 300 +X 300";
    parts.scanline_length = kWidth;
    parts.rgbe = rgbe;
    parts.run_length = run_length;
    const TextureImage image = Read(dir, "noise.hdr", parts);
    ASSERT_TRUE(image.is_hdr()) << run_length;
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    EXPECT_EQ(image.channels, 3);
    EXPECT_EQ(*image.hdr, expected) << run_length;
    EXPECT_EQ(image.texels, ToneMapped(expected, 3, 0));
    EXPECT_EQ(image.format, "Radiance HDR");
    EXPECT_EQ(image.pixel_format, "RGB float (RGBE)");
    EXPECT_EQ(image.mip_levels, 1);
  }
}

// A 3 x 2 picture whose pixel k has red mantissa k, in each orientation's
// file order, and the image it gives by pixel, bottom row first. Seen
// upright, the picture is 0 1 2 over 3 4 5.
TEST(RadianceDecoder, EveryOrientationPutsThePixelsInPlace) {
  const std::vector<int> upright = {3, 4, 5, 0, 1, 2};
  struct Case {
    const char* resolution;
    std::vector<int> file_order;  // which upright pixel each stored one is
  } const cases[] = {
      {"-Y 2 +X 3", {0, 1, 2, 3, 4, 5}}, {"-Y 2 -X 3", {2, 1, 0, 5, 4, 3}},
      {"+Y 2 +X 3", {3, 4, 5, 0, 1, 2}}, {"+Y 2 -X 3", {5, 4, 3, 2, 1, 0}},
      {"+X 3 -Y 2", {0, 3, 1, 4, 2, 5}}, {"+X 3 +Y 2", {3, 0, 4, 1, 5, 2}},
      {"-X 3 -Y 2", {2, 5, 1, 4, 0, 3}}, {"-X 3 +Y 2", {5, 2, 4, 1, 3, 0}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    RadianceParts parts;
    parts.resolution = c.resolution;
    parts.scanline_length = c.resolution[1] == 'Y' ? 3 : 2;
    parts.run_length = false;
    for (const int k : c.file_order) parts.rgbe.insert(parts.rgbe.end(), {static_cast<std::uint8_t>(k), 0, 0, 136});
    const TextureImage image = Read(dir, "turned.hdr", parts);
    ASSERT_EQ(image.width, 3) << c.resolution;
    ASSERT_EQ(image.height, 2) << c.resolution;
    for (std::size_t i = 0; i < upright.size(); ++i) {
      EXPECT_EQ((*image.hdr)[3 * i], upright[i] + 0.5f) << c.resolution << " pixel " << i;
    }
  }
}

TEST(RadianceDecoder, TransposedRunLengthScanlinesAndTheOtherMagic) {
  constexpr int kWidth = 10;
  constexpr int kHeight = 12;  // the scanlines are 12-pixel columns
  const Bytes upright = NoisyRgbe(kWidth * kHeight, 5);
  RadianceParts parts;
  parts.magic = "#?RGBE";
  parts.header = "# made by a test\nEXPOSURE=2.0\nGAMMA=1.0\n";  // no FORMAT line: RGBE
  parts.resolution = "+X 10 -Y 12";
  parts.scanline_length = kHeight;
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      const auto at = upright.begin() + 4 * (y * kWidth + x);
      parts.rgbe.insert(parts.rgbe.end(), at, at + 4);
    }
  }
  TempDir dir;
  const TextureImage image = Read(dir, "columns.hdr", parts);
  EXPECT_EQ(*image.hdr, ValuesBottomUp(upright, kWidth, kHeight)) << "EXPOSURE leaves the values as stored";
}

Bytes Built(const std::string& header, const std::string& resolution, std::int64_t length, const Bytes& rgbe,
            bool run_length = true) {
  RadianceParts parts;
  parts.header = header;
  parts.resolution = resolution;
  parts.scanline_length = length;
  parts.rgbe = rgbe;
  parts.run_length = run_length;
  return testing::BuildRadiance(parts);
}

TEST(RadianceDecoder, BrokenAndLyingFilesAreRefusedBeforeAllocating) {
  const std::string rgbe = "FORMAT=32-bit_rle_rgbe\n";
  const Bytes noise = NoisyRgbe(20 * 4, 7);
  const Bytes packed = Built(rgbe, "-Y 4 +X 20", 20, noise);
  const Bytes flat = Built(rgbe, "-Y 4 +X 20", 20, noise, false);
  const Bytes narrow = Built(rgbe, "-Y 4 +X 5", 5, Bytes(noise.begin(), noise.begin() + 80), false);
  Bytes long_run = packed;
  // The header's text, then the first scanline's 2, 2, 0, 20 and its first code.
  const std::size_t start = std::string("#?RADIANCE\n" + rgbe + "\n-Y 4 +X 20\n").size();
  long_run[start + 4] = 128 + 21;
  Bytes wrong_length = packed;
  wrong_length[start + 3] = 19;
  Bytes repeat = flat;
  repeat[start + 4] = repeat[start + 5] = repeat[start + 6] = 1;
  testing::ExpectRefusals({
      {"cut.hdr", WithoutLast(packed, 5), {"truncated", "ends in scanline 4"}},
      {"cut-flat.hdr", WithoutLast(narrow, 1), {"truncated", "5 x 4 pixels need at least 80 bytes", "only 79"}},
      {"no-end.hdr", Bytes(packed.begin(), packed.begin() + 20), {"truncated", "no end"}},
      {"no-size.hdr", Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(start) - 3),
       {"truncated", "before the resolution line"}},
      {"lying.hdr", Built(rgbe, "-Y 8192 +X 32768", 32768, noise), {"truncated", "32768 x 8192 pixels need at least"}},
      {"wide.hdr", Built(rgbe, "-Y 1 +X 40000", 40000, noise), {"40000 x 1", "that texcube accepts"}},
      {"huge.hdr", Built(rgbe, "-Y 99999999999999 +X 2", 2, noise), {"over the", "that texcube accepts"}},
      {"huger.hdr", Built(rgbe, "+X 99999999999999999999 -Y 91111111111111111111", 2, noise), {"that texcube accepts"}},
      {"empty.hdr", Built(rgbe, "-Y 0 +X 20", 20, {}), {"20 x 0", "empty"}},
      {"xyz.hdr", Built("FORMAT=32-bit_rle_xyze\n", "-Y 4 +X 20", 20, noise), {"CIE XYZ", "32-bit_rle_xyze"}},
      {"format.hdr", Built("FORMAT=48-bit\n", "-Y 4 +X 20", 20, noise), {"FORMAT is \"48-bit\""}},
      {"axes.hdr", Built(rgbe, "-Y 4 +Y 20", 20, noise), {"resolution line \"-Y 4 +Y 20\"", "-Y height +X width"}},
      {"words.hdr", Built(rgbe, "20 by 4", 20, noise), {"resolution line \"20 by 4\""}},
      {"run.hdr", long_run, {"scanline 1", "run goes past the end"}},
      {"length.hdr", wrong_length, {"scanline 1", "19 pixels long, not 20"}},
      {"repeat.hdr", repeat, {"scanline 1", "old-style repeat pixel"}},
  }, std::size_t{1} << 16);
}

}  // namespace
}  // namespace texcube
