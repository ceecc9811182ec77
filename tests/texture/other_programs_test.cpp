// Pictures as users hand them over: written by ImageMagick and by PIL in the
// variants those programs offer, read as the viewer reads them
// (ReadTextureFile) and compared texel for texel with the writing program's
// own decode of the same file (ImageMagick's turned as the file says).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_contents.h"
#include "tests/support/independent_decode.h"
#include "tests/support/other_programs.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/other_programs_cases.h"
#include "texture/block_decode.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using testing::IndependentRgbaPicture;
using testing::Case;
using testing::IM;
using testing::PIL;
using testing::Program;
using testing::TempDir;

std::vector<std::string> Replaced(std::vector<std::string> options, const std::string& source) {
  for (std::string& option : options) {
    if (option == "{source}") option = source;
  }
  return options;
}

// The files of every case, written by their programs into dir.
std::vector<std::string> WriteAll(const TempDir& dir, const std::vector<Case>& cases) {
  std::vector<std::string> pil_lines;
  for (const Case& c : cases) {
    if (c.by != PIL) continue;
    std::string line = std::string(c.file) + " " + c.source;
    for (const std::string& option : c.options) line += " " + option;
    pil_lines.push_back(line);
  }
  testing::WriteWithPil(dir, pil_lines);  // the sources too, for ImageMagick
  std::vector<std::string> paths;
  for (const Case& c : cases) {
    paths.push_back(dir.File(c.file));
    if (c.by != IM) continue;
    const std::string source = dir.File("src-" + std::string(c.source) + ".png");
    testing::WriteWithImageMagick(source, Replaced(c.options, source), paths.back());
  }
  return paths;
}

// Our texels (GPU blocks decoded) as RGBA, top row first, opaque without alpha.
std::vector<std::uint8_t> TopFirstRgba(const TextureImage& read, const std::string& file) {
  const TextureImage image = read.blocks ? DecodeBlocks(read, file) : read;
  std::vector<std::uint8_t> rgba;
  const auto channels = static_cast<std::size_t>(image.channels);
  for (int y = image.height - 1; y >= 0; --y) {
    const std::uint8_t* row = &image.texels[static_cast<std::size_t>(y) * image.width * channels];
    for (int x = 0; x < image.width; ++x, row += channels) {
      rgba.insert(rgba.end(), row, row + 3);
      rgba.push_back(channels == 4 ? row[3] : 255);
    }
  }
  return rgba;
}

// Where the texels part by more than the tolerance: "" when nowhere, else the
// count and the first pixel.
std::string Difference(const std::vector<std::uint8_t>& ours, const IndependentRgbaPicture& theirs, int width,
                       int tolerance) {
  if (ours.size() != theirs.rgba.size()) return "a picture of another size";
  std::size_t count = 0;
  std::size_t first = 0;
  for (std::size_t k = ours.size(); k-- > 0;) {
    if (std::abs(ours[k] - theirs.rgba[k]) > tolerance) {
      ++count;
      first = k / 4;
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " channels differ, the first at x " + std::to_string(first % width) + ", y " +
         std::to_string(first / width);
}

// Whose decode a case's texels must match: the writer's own, but for DDS
// PIL's, whose block decoding the block tests trust too.
Program Reference(const Case& c) {
  const std::string file = c.file;
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".dds") == 0 ? PIL : c.by;
}

std::vector<IndependentRgbaPicture> DecodeWith(Program program, const std::vector<std::string>& paths) {
  if (program == PIL) return testing::DecodeRgbaWithPil(paths);
  return testing::DecodeWithImageMagick(paths, std::vector<std::vector<std::string>>(paths.size()));
}

TEST(OtherPrograms, PicturesOpenWithTheTexelsTheirWritersDecode) {
  const TempDir dir;
  const std::vector<Case>& cases = testing::OtherProgramsCases();
  const std::vector<std::string> paths = WriteAll(dir, cases);
  for (const Program program : {IM, PIL}) {
    std::vector<std::size_t> chosen;
    std::vector<std::string> chosen_paths;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (Reference(cases[i]) != program) continue;
      chosen.push_back(i);
      chosen_paths.push_back(paths[i]);
    }
    const std::vector<IndependentRgbaPicture> theirs = DecodeWith(program, chosen_paths);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
      const Case& c = cases[chosen[k]];
      SCOPED_TRACE(c.file);
      const TextureImage image = ReadTextureFile(chosen_paths[k]);
      EXPECT_EQ(image.width, theirs[k].width);
      EXPECT_EQ(image.channels, c.alpha ? 4 : 3);
      if (c.mip_levels > 0) {
        EXPECT_EQ(image.mip_levels, c.mip_levels);
      }
      EXPECT_EQ(Difference(TopFirstRgba(image, c.file), theirs[k], image.width, c.tolerance), "")
          << (program == PIL ? "against PIL's decode" : "against ImageMagick's decode");
    }
  }
}

// A first frame smaller than its screen, as ImageMagick writes an animation
// that starts with a part of the picture: ImageMagick leaves the screen
// around the frame see-through, where we show the screen's background
// colour (the file has no transparent index), read here from the header.
TEST(OtherPrograms, AnAnimationsSmallFirstFrameSitsOnItsScreen) {
  const TempDir dir;
  testing::WriteWithPil(dir, {});
  const std::string source = dir.File("src-few.png");
  const std::string path = dir.File("im-animation.gif");
  testing::WriteWithImageMagick(source, {"-crop", "20x10+3+2", "+repage", "-set", "page", "37x23+9+7", "(", source,
                                         "-set", "page", "+0+0", ")", "-loop", "0"},
                                path);
  IndependentRgbaPicture theirs = testing::DecodeWithImageMagick({path}, {{"-coalesce"}})[0];
  const std::vector<std::uint8_t> bytes = testing::ReadBytes(path);
  ASSERT_NE(bytes[10] & 0x80, 0) << "no global colour table";
  const std::uint8_t* background = &bytes[13 + 3 * std::size_t{bytes[11]}];
  for (std::size_t k = 0; k < theirs.rgba.size(); k += 4) {
    if (theirs.rgba[k + 3] == 0) std::copy(background, background + 3, &theirs.rgba[k]);
    theirs.rgba[k + 3] = 255;
  }
  const TextureImage image = ReadTextureFile(path);
  EXPECT_EQ(image.width, 37);
  EXPECT_EQ(image.channels, 3);
  EXPECT_EQ(Difference(TopFirstRgba(image, path), theirs, image.width, 0), "");
}

// ImageMagick's Radiance files: run-length scanlines (37 wide) and flat ones
// (too narrow to be coded). The values must be ImageMagick's within the
// rounding of its 16-bit quantum and its reading of the mantissas: it takes
// m * 2^(e - 136) where we take the middle of the step, (m + 0.5) * 2^(e - 136),
// half a step apart, and the pixel's largest mantissa is at least 128 steps.
// The top left pixel, marked pure red, stays on top and pure.
TEST(OtherPrograms, RadianceFilesGiveImageMagicksValuesTheRightWayUp) {
  const TempDir dir;
  testing::WriteWithPil(dir, {});
  const std::string source = dir.File("src-rgb.png");
  for (const auto& [file, options] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"im-run-length.hdr", {}}, {"im-flat.hdr", {"-crop", "5x4+0+0", "+repage"}}}) {
    SCOPED_TRACE(file);
    const std::string path = dir.File(file);
    testing::WriteWithImageMagick(source, options, path);
    const std::vector<float> theirs = testing::DecodeValuesWithImageMagick(path);
    const TextureImage image = ReadTextureFile(path);
    ASSERT_TRUE(image.is_hdr());
    ASSERT_EQ(theirs.size(), image.hdr->size());
    const auto row = static_cast<std::size_t>(3 * image.width);
    int differ = 0;
    for (std::size_t k = 0; k < theirs.size(); k += 3) {
      // ours bottom row first, theirs top row first
      const float* ours = &(*image.hdr)[(image.height - 1 - k / row) * row + k % row];
      const float half_step = std::max({ours[0], ours[1], ours[2]}) / 256;
      for (int c = 0; c < 3; ++c) {
        if (std::abs(std::min(ours[c], 1.0f) - theirs[k + c]) > half_step + 1.0f / 65535) ++differ;
      }
    }
    EXPECT_EQ(differ, 0);
    const float* top_left = &(*image.hdr)[(image.height - 1) * row];
    // The marked pixel is pure red: its other mantissas are 0, worth the
    // middle of their step, half a step of its exponent.
    EXPECT_NEAR(top_left[0], 1.0f, 1.0f / 128);
    EXPECT_LT(top_left[1] + top_left[2], top_left[0] / 128);
  }
}

}  // namespace
}  // namespace texcube
