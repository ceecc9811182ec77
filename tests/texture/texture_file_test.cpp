#include "texture/texture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fake_picture_decoder.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_dir.h"
#include "texture/reader_choice.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::FakePictureDecoder;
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

const Bytes kRedBlue = {0xFF, 0, 0, 0, 0, 0xFF};

Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  const Bytes rest = {8, 2, 0, 0, 0, 0, 0, 0, 0};  // depth, RGB, methods, (unchecked) CRC
  png.insert(png.end(), rest.begin(), rest.end());
  return png;
}

// SOI, an APP0 segment, then a baseline frame header of width x height.
Bytes JpegHeader(std::uint16_t width, std::uint16_t height) {
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  const Bytes frame = {0xFF, 0xC0, 0, 11, 8, std::uint8_t(height >> 8), std::uint8_t(height),
                       std::uint8_t(width >> 8), std::uint8_t(width), 1, 1, 0x11, 0};
  jpeg.insert(jpeg.end(), frame.begin(), frame.end());
  const Bytes scan = {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0, 0xFF, 0xD9};
  jpeg.insert(jpeg.end(), scan.begin(), scan.end());
  return jpeg;
}

Bytes First(std::size_t count, const Bytes& bytes) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string ReasonFor(const std::string& path, const PictureDecoder& decoder) {
  try {
    ReadTextureFile(path, decoder);
  } catch (const TextureError& error) {
    EXPECT_EQ(error.file(), path);
    return error.reason();
  }
  ADD_FAILURE() << path << " was accepted";
  return "";
}

TEST(ReaderChoice, OnlyTheLastThreeCharactersCount) {
  struct Case {
    const char* path;
    TextureReader reader;
  } const cases[] = {
      {"x.bmp", TextureReader::Picture},     {"X.BMP", TextureReader::Picture},
      {"archive.xbmp", TextureReader::Picture}, {"a.qvx", TextureReader::Qvx},
      {"A.QVX", TextureReader::Qvx},         {"dir/b.QvX", TextureReader::Qvx},
      {"archivexqvx", TextureReader::Qvx},   {"qvx", TextureReader::Qvx},
      {"vx", TextureReader::Picture},        {"x.rle", TextureReader::Picture},
      {"x.png", TextureReader::Picture},     {"x.jpg", TextureReader::Picture},
      {"t.qvx/inner.bmp", TextureReader::Picture}, {"x.qvx ", TextureReader::Picture},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseReader(c.path), c.reader) << c.path;
}

TEST(ReadTextureFile, BitmapsLoadByContentWhateverTheirName) {
  TempDir dir;
  FakePictureDecoder decoder;
  for (const char* name : {"two.bmp", "TWO.BMP", "archive.xbmp", "two.rle", "two.png", "two.jpg",
                           "no-extension"}) {
    const TextureImage image = ReadTextureFile(dir.Write(name, RedBlueBmp()), decoder);
    EXPECT_EQ(image.width, 2) << name;
    EXPECT_EQ(image.height, 1) << name;
    EXPECT_EQ(image.rgb, kRedBlue) << name;
  }
  EXPECT_EQ(decoder.calls, 0);
}

TEST(ReadTextureFile, BitmapOrientationAndSize) {
  TempDir dir;
  FakePictureDecoder decoder;
  testing::BmpParts tall;  // bottom-up: the black bottom pixel is stored first
  tall.width = 1;
  tall.height = 2;
  tall.pixels = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  EXPECT_EQ(ReadTextureFile(dir.Write("tall.bmp", testing::BuildBmp(tall)), decoder).rgb,
            (Bytes{0, 0, 0, 0xFF, 0xFF, 0xFF}));

  testing::BmpParts wide;
  wide.width = 64;
  wide.height = 32;
  wide.pixels.assign(64 * 3 * 32, 0x40);
  const TextureImage image = ReadTextureFile(dir.Write("wide.bmp", testing::BuildBmp(wide)), decoder);
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.rgb.size(), 6144u);
}

TEST(ReadTextureFile, QvxByNameOnly) {
  TempDir dir;
  FakePictureDecoder decoder;
  const Bytes qvx = {0, 0, 0, 0x40, 0, 0, 0x80, 0x3F, 0xFF, 0, 0, 0, 0, 0xFF};  // 2.0f, 1.0f
  EXPECT_EQ(ReadTextureFile(dir.Write("two.QVX", qvx), decoder).rgb, kRedBlue);
  EXPECT_NE(ReasonFor(dir.Write("two.bmp", qvx), decoder).find("not a picture"), std::string::npos);
}

TEST(ReadTextureFile, PngAndJpegGoToTheToolkitByTheirSignature) {
  TempDir dir;
  FakePictureDecoder decoder;
  decoder.picture = {2, 1, 3, 6, nullptr};
  decoder.pixels = kRedBlue;
  EXPECT_EQ(ReadTextureFile(dir.Write("really-a-png.jpg", PngHeader(2, 1)), decoder).rgb, kRedBlue);
  EXPECT_EQ(decoder.last_format, PictureFormat::Png);
  EXPECT_EQ(ReadTextureFile(dir.Write("really-a-jpeg.bmp", JpegHeader(2, 1)), decoder).rgb, kRedBlue);
  EXPECT_EQ(decoder.last_format, PictureFormat::Jpeg);
  EXPECT_EQ(decoder.calls, 2);
}

TEST(ReadTextureFile, HeaderSizesAreCheckedBeforeTheToolkitDecodes) {
  TempDir dir;
  FakePictureDecoder decoder;
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reason;
  } const cases[] = {
      {"huge.png", PngHeader(40000, 1), "40000 x 1"},
      {"many.png", PngHeader(32768, 8193), "32768 x 8193"},
      {"empty.png", PngHeader(0, 5), "0 x 5"},
      {"huge.jpg", JpegHeader(40000, 2), "40000 x 2"},
      {"dnl.jpg", JpegHeader(16, 0), "16 x 0"},
      {"cut.png", First(20, PngHeader(1, 1)), "broken PNG"},
      {"noframe.jpg", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2, 0xFF, 0xD9}, "no frame header"},
      {"cut.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x10, 0, 'J', 'F'}, "ends before its frame header"},
  };
  for (const Case& c : cases) {
    const std::string reason = ReasonFor(dir.Write(c.name, c.bytes), decoder);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
  }
  EXPECT_EQ(decoder.calls, 0);
}

TEST(ReadTextureFile, DecoderResultMustMatchTheHeader) {
  TempDir dir;
  FakePictureDecoder decoder;
  decoder.picture = {2, 1, 3, 6, nullptr};
  decoder.pixels = kRedBlue;
  EXPECT_NE(ReasonFor(dir.Write("liar.png", PngHeader(1, 2)), decoder).find("1 x 2"),
            std::string::npos);
}

TEST(ReadTextureFile, FilesThatCannotBeRead) {
  TempDir dir;
  FakePictureDecoder decoder;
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
    const std::string reason = ReasonFor(c.path, decoder);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
  }
}

TEST(ReadTextureFile, UnreadableFileGivesTheSystemReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
  TempDir dir;
  FakePictureDecoder decoder;
  for (const char* name : {"locked.bmp", "locked.qvx"}) {
    const std::string path = dir.Write(name, RedBlueBmp());
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_NE(ReasonFor(path, decoder).find("Permission denied"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace texcube
