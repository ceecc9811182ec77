// The screenshot's PNG file: the pixels come back exactly, top row first in
// the file though the GL reads bottom row first, and a failed write leaves
// nothing behind.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "writing/png_file.h"
#include "tests/support/temp_dir.h"
#include "writing/write_error.h"

namespace texcube::test {
namespace {

using texcube::testing::TempDir;

std::vector<std::uint8_t> DecodeRgb(const std::string& path, int& width, int& height) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_file(&png, path.c_str())) << png.message;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
  EXPECT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) << png.message;
  width = static_cast<int>(png.width);
  height = static_cast<int>(png.height);
  return rgb;
}

TEST(PngFile, WritesTheRowsTopFirstAndExactly) {
  const TempDir dir;
  // 3 x 2, bottom row first: red green blue, then white black grey.
  const std::vector<std::uint8_t> bottom_first = {255, 0,   0, 0, 255, 0, 0, 0, 255,
                                                  255, 255, 255, 0, 0, 0, 128, 128, 128};
  const std::string path = dir.File("shot.png");
  WritePngFile(path, {3, 2, bottom_first});
  int width = 0, height = 0;
  const auto rgb = DecodeRgb(path, width, height);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  const std::vector<std::uint8_t> top_first = {255, 255, 255, 0, 0, 0, 128, 128, 128,
                                               255, 0,   0,   0, 255, 0, 0, 0, 255};
  EXPECT_EQ(rgb, top_first);
}

TEST(PngFile, AFailedWriteNamesTheFileAndLeavesNothing) {
  const TempDir dir;
  const std::string missing_folder = dir.File("gone/shot.png");
  try {
    WritePngFile(missing_folder, {1, 1, std::vector<std::uint8_t>(3, 0)});
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.file(), missing_folder);
    EXPECT_NE(error.reason().find("No such file"), std::string::npos) << error.reason();
  }
  EXPECT_THROW(WritePngFile(dir.File("short.png"), {1, 2, std::vector<std::uint8_t>(5, 0)}),
               WriteError);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace texcube::test
