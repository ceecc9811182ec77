/*
 * Tests the step from a path to a texture: FormatChosenByName picks a reader from the end of the
 * name, and when it returns null the content decides. Small BMP and QVX files are written to a
 * temporary directory and loaded with ReadTextureFile, whose texels are expected as RGB with the
 * bottom row first. Files that cannot be loaded go through ReasonFor, which also checks that the
 * error names the path it was given.
 */
#include "texture/texture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/bmp_builder.h"
#include "tests/support/temp_dir.h"
#include "texture/reader_choice.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::TempDir;

// 2 x 1, red left, blue right, as a 24-bit BMP (B, G, R per pixel, rows
// padded to four bytes).
Bytes RedBlueBmp() {
  testing::BmpParts parts;
  parts.width = 2;
  parts.height = 1;
  parts.pixels = {0, 0, 0xFF, 0xFF, 0, 0, 0, 0};
  return testing::BuildBmp(parts);
}

// The texels expected of both the BMP and the QVX form of the picture: RGB order, without row
// padding.
const Bytes kRedBlue = {0xFF, 0, 0, 0, 0, 0xFF};

// Returns the reason for a refusal. If the file loads, it records a failure and returns an empty
// string, so the caller's search for words fails too.
std::string ReasonFor(const std::string& path) {
  try {
    ReadTextureFile(path);
  } catch (const TextureError& error) {
    EXPECT_EQ(error.file(), path);
    return error.reason();
  }
  ADD_FAILURE() << path << " was accepted";
  return "";
}

// No dot is needed and case does not matter: "qvx" and "archivexqvx" both choose QVX. The trailing
// space in "x.qvx " makes the last three characters "vx ", and "vx" is too short to match. A BMP
// name chooses nothing, as bitmaps are known by content.
TEST(ReaderChoice, OnlyTheLastThreeCharactersCount) {
  struct Case {
    const char* path;
    std::string_view chosen;  // the format chosen by name; empty: by content
  } const cases[] = {
      {"x.bmp", ""},      {"X.BMP", ""},         {"archive.xbmp", ""}, {"a.qvx", "QVX"},
      {"A.QVX", "QVX"},   {"dir/b.QvX", "QVX"},  {"archivexqvx", "QVX"}, {"qvx", "QVX"},
      {"vx", ""},         {"x.rle", ""},         {"x.png", ""},        {"x.jpg", ""},
      {"t.qvx/inner.bmp", ""},                   {"x.qvx ", ""},
  };
  for (const Case& c : cases) {
    const PictureFormat* format = FormatChosenByName(c.path);
    EXPECT_EQ(format != nullptr ? format->name : std::string_view(), c.chosen) << c.path;
  }
}

TEST(ReadTextureFile, BitmapsLoadByContentWhateverTheirName) {
  TempDir dir;
  for (const char* name : {"two.bmp", "TWO.BMP", "archive.xbmp", "two.rle", "two.png", "two.jpg",
                           "no-extension"}) {
    const TextureImage image = ReadTextureFile(dir.Write(name, RedBlueBmp()));
    EXPECT_EQ(image.width, 2) << name;
    EXPECT_EQ(image.height, 1) << name;
    EXPECT_EQ(image.texels, kRedBlue) << name;
  }
}

TEST(ReadTextureFile, BitmapOrientationAndSize) {
  TempDir dir;
  testing::BmpParts tall;  // bottom-up: the black bottom pixel is stored first
  tall.width = 1;
  tall.height = 2;
  // Each one-pixel row is three colour bytes and one byte of padding.
  tall.pixels = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  EXPECT_EQ(ReadTextureFile(dir.Write("tall.bmp", testing::BuildBmp(tall))).texels,
            (Bytes{0, 0, 0, 0xFF, 0xFF, 0xFF}));

  testing::BmpParts wide;
  wide.width = 64;
  wide.height = 32;
  // A row of 64 pixels takes 192 bytes, already a multiple of four, so no padding is added and the
  // texels come to 192 * 32 = 6144 bytes.
  wide.pixels.assign(64 * 3 * 32, 0x40);
  const TextureImage image = ReadTextureFile(dir.Write("wide.bmp", testing::BuildBmp(wide)));
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.texels.size(), 6144u);
}

TEST(ReadTextureFile, QvxByNameOnly) {
  TempDir dir;
  const Bytes qvx = {0, 0, 0, 0x40, 0, 0, 0x80, 0x3F, 0xFF, 0, 0, 0, 0, 0xFF};  // 2.0f, 1.0f
  EXPECT_EQ(ReadTextureFile(dir.Write("two.QVX", qvx)).texels, kRedBlue);
  // The same bytes under a BMP name are refused: the content alone does not mark them as QVX.
  EXPECT_NE(ReasonFor(dir.Write("two.bmp", qvx)).find("not a picture"), std::string::npos);
}

TEST(ReadTextureFile, FilesThatCannotBeRead) {
  TempDir dir;
  // Each kind of obstacle gets both a .bmp and a .qvx name, so that the choice by content and the
  // choice by name are both covered. Nothing ever writes to the pipes, so a plain blocking open
  // for reading would hang the test instead of failing it.
  ASSERT_EQ(::mkdir(dir.File("folder.bmp").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.File("folder.qvx").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo(dir.File("pipe.bmp").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(dir.File("pipe.qvx").c_str(), 0644), 0);
  struct Case {
    std::string path;
    const char* reason;
  } const cases[] = {
      {dir.File("missing.bmp"), "cannot be opened: No such file or directory"},
      {dir.File("missing.qvx"), "cannot be opened: No such file or directory"},
      {dir.File("folder.bmp"), "Is a directory"},
      {dir.File("folder.qvx"), "Is a directory"},
      {dir.File("pipe.bmp"), "FIFO"},
      {dir.File("pipe.qvx"), "FIFO"},
      {dir.Write("empty.bmp", {}), "the file is empty"},
      {dir.Write("empty.qvx", {}), "the file is empty"},
      {dir.Write("notes.txt", {'h', 'e', 'l', 'l', 'o'}), "not a picture"},
  };
  for (const Case& c : cases) {
    const std::string reason = ReasonFor(c.path);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
  }
}

TEST(ReadTextureFile, UnreadableFileGivesTheSystemReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
  TempDir dir;
  for (const char* name : {"locked.bmp", "locked.qvx"}) {
    // Permissions are removed only after the bytes are written. The refusal must come from opening
    // the file, before its content matters, so BMP bytes serve for the QVX name too.
    const std::string path = dir.Write(name, RedBlueBmp());
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_NE(ReasonFor(path).find("Permission denied"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace texcube
