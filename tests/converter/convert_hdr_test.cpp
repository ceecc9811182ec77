// texcube-convert on pictures of float values: written as the texels that
// show them at exposure 0, with one notice on standard error naming the
// file, once the output is written; a failure stays one line alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/tone_map.h"
#include "tests/converter/convert_run.h"
#include "tests/support/exr_files.h"
#include "tests/support/file_contents.h"
#include "tests/support/radiance_builder.h"
#include "tests/support/temp_dir.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ReadBytes;
using testing::TempDir;

std::string Notice(const std::string& input) {
  return "texcube-convert: " + input + " holds HDR values; written tone-mapped at exposure 0\n";
}

// A 4 x 3 picture (a horizontal cross of 1-pixel faces) of values on both
// sides of 1, the top row first, and the same as RGBE pixels of exponent
// 129 (mantissa m worth (m + 0.5) / 128).
std::vector<float> Values() {
  std::vector<float> values;
  for (int k = 0; k < 36; ++k) values.push_back((static_cast<float>(k * 7 % 256) + 0.5f) / 128.0f);
  return values;
}

Bytes Radiance() {
  testing::RadianceParts parts;
  parts.resolution = "-Y 3 +X 4";
  parts.scanline_length = 4;
  for (int k = 0; k < 12; ++k) {
    for (int c = 0; c < 3; ++c) parts.rgbe.push_back(static_cast<std::uint8_t>((3 * k + c) * 7 % 256));
    parts.rgbe.push_back(129);
  }
  return testing::BuildRadiance(parts);
}

Bytes Exr() {
  testing::ExrParts parts;
  parts.width = 4;
  parts.height = 3;
  parts.channels = {{"R", testing::ExrType::kFloat}, {"G", testing::ExrType::kFloat},
                    {"B", testing::ExrType::kFloat}};
  parts.values = Values();
  return testing::WriteExr(parts);
}

// The texels of Values() as the image holds them, bottom row first.
Bytes ExpectedTexels() {
  const std::vector<float> top_down = Values();
  std::vector<float> bottom_up;
  for (int y = 2; y >= 0; --y) bottom_up.insert(bottom_up.end(), &top_down[12 * y], &top_down[12 * y] + 12);
  return ToneMapped(bottom_up, 3, 0);
}

TEST(ConvertHdr, WritesTheTexelsAtExposureZeroAndSaysSo) {
  TempDir dir;
  for (const auto& [name, bytes] : {std::pair{"in.hdr", Radiance()}, std::pair{"in.exr", Exr()}}) {
    const std::string input = dir.Write(name, bytes);
    const test::ConvertOutcome run = test::RunConvert({"--raw", input, dir.File("out.rgb")});
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.err, Notice(input));
    EXPECT_EQ(ReadBytes(dir.File("out.rgb")), ExpectedTexels()) << name;
  }
}

TEST(ConvertHdr, ACubeMapOfFloatValuesSaysSoAndAFailureOnlyFails) {
  TempDir dir;
  const std::string input = dir.Write("cross.hdr", Radiance());
  const test::ConvertOutcome cross = test::RunConvert({"--cross", input, dir.File("cross.png")});
  EXPECT_EQ(cross.status, 0);
  EXPECT_EQ(cross.err, Notice(input));
  const test::ConvertOutcome failed = test::RunConvert({input, dir.File("missing/out.png")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err.find("HDR"), std::string::npos) << failed.err;
  EXPECT_EQ(failed.err.find('\n'), failed.err.size() - 1) << failed.err;
}

}  // namespace
}  // namespace texcube
