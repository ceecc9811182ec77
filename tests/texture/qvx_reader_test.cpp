/*
 * Checks how QVX bytes become an image: an 8-byte header of two floats, width then height,
 * followed by the pixel bytes. Whole files go through a temporary directory into ReadQvxFile,
 * while the size rules are tested on bare headers handed straight to QvxImageSize. Too many or too
 * few pixel bytes still load, but an incomplete header or an unusable size throws a TextureError
 * with the file's name and a reason. One test opens README.md by relative path, so the program
 * must run from the directory that holds it.
 */
#include "texture/qvx_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/qvx_builder.h"
#include "tests/support/temp_dir.h"
#include "texture/qvx_format.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::BuildQvx;
using testing::TempDir;

// Relies on BuildQvx giving just the header when no pixels are passed: std::copy does not check
// that the bytes fit the fixed-size array.
QvxHeader Header(float width, float height) {
  const Bytes bytes = BuildQvx(width, height);
  QvxHeader header{};
  std::copy(bytes.begin(), bytes.end(), header.begin());
  return header;
}

TEST(QvxReader, TwinOfTheTwoPixelBitmap) {
  TempDir dir;
  const TextureImage image =
      ReadQvxFile(dir.Write("two.qvx", BuildQvx(2.0f, 1.0f, {0xFF, 0, 0, 0, 0, 0xFF})));
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.texels, (Bytes{0xFF, 0, 0, 0, 0, 0xFF}));
}

TEST(QvxReader, TrailingBytesChangeNothing) {
  TempDir dir;
  Bytes pixels(64 * 64 * 3);
  // The cast wraps the values modulo 256, so neighbouring bytes differ and a shifted or reordered
  // read would show.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
  const Bytes exact = BuildQvx(64, 64, pixels);
  ASSERT_EQ(exact.size(), 8u + 12288u);
  Bytes longer = exact;
  longer.insert(longer.end(), 100, 0xAB);
  const TextureImage a = ReadQvxFile(dir.Write("exact.qvx", exact));
  const TextureImage b = ReadQvxFile(dir.Write("longer.qvx", longer));
  EXPECT_EQ(a.texels, pixels);
  EXPECT_EQ(b.texels, pixels);
}

TEST(QvxReader, ShortPixelBlockIsZeroFilled) {
  TempDir dir;
  // 2 x 2 pixels need 12 bytes; five are stored, so the last seven must come back as zero.
  const TextureImage image = ReadQvxFile(dir.Write("short.qvx", BuildQvx(2, 2, {1, 2, 3, 4, 5})));
  EXPECT_EQ(image.texels, (Bytes{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
  const TextureImage header_only = ReadQvxFile(dir.Write("bare.qvx", BuildQvx(1, 1)));
  EXPECT_EQ(header_only.texels, (Bytes{0, 0, 0}));
}

// Users meet the zero fill as black where the file ends: the README says so.
TEST(QvxReader, TheReadmeSaysAShortFileIsZeroFilled) {
  std::ifstream file("README.md");
  const std::string readme{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::size_t paragraph = readme.find("A QVX file is");
  ASSERT_NE(paragraph, std::string::npos);
  // With no blank line after the paragraph, find gives npos and substr simply runs to the end of
  // the text.
  const std::string words = readme.substr(paragraph, readme.find("\n\n", paragraph) - paragraph);
  EXPECT_NE(words.find("cut short"), std::string::npos) << words;
  EXPECT_NE(words.find("zero"), std::string::npos) << words;
}

// The size is the field minus one, rounded with ties to even, plus one. So 1.5 gives 0.5, then 0,
// then 1 pixel, while 2.5 gives 1.5, then 2, then 3 pixels; 3.5 also ends at 3. Rounding the field
// directly would fail on these ties.
TEST(QvxImageSize, WidthMinusOneRoundsToNearestEven) {
  struct Case {
    float field;
    int pixels;
  } const cases[] = {{1.0f, 1},  {2.0f, 2},     {0.5f, 1},     {1.4f, 1}, {1.5f, 1},
                     {2.5f, 3},  {3.5f, 3},     {2.6f, 3},     {4.5f, 5}, {32768.0f, 32768},
                     {0.50001f, 1}, {1.49999f, 1}, {32768.4f, 32768}};
  for (const Case& c : cases) {
    EXPECT_EQ(QvxImageSize(Header(c.field, 1.0f), "w.qvx").width, c.pixels) << c.field;
    EXPECT_EQ(QvxImageSize(Header(1.0f, c.field), "h.qvx").height, c.pixels) << c.field;
  }
}

TEST(QvxImageSize, BadHeadersAreRefusedWithTheirValues) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float width;
    float height;
    const char* shown;  // how the message gives the values
  } const cases[] = {
      {std::nanf(""), 1, "width nan and height 1"},
      {1, inf, "width 1 and height inf"},
      {-inf, 1, "width -inf and height 1"},
      {-1, 1, "width -1 and height 1"},
      {0, 1, "width 0 and height 1"},
      {0.4f, 1, "width 0.4 and height 1"},  // 0.4 - 1 rounds to -1: 0 pixels
      {1, 1e9f, "width 1 and height 1e+09"},
      {40000, 1, "width 40000 and height 1"},
      {32768, 8193, "width 32768 and height 8193"},  // one row over 2^28 pixels
      {1e30f, 1e30f, "width 1e+30 and height 1e+30"},
  };
  // Both fields must appear in the reason, even when just one of them is bad.
  for (const Case& c : cases) {
    try {
      QvxImageSize(Header(c.width, c.height), "dir/bad.qvx");
      ADD_FAILURE() << "accepted " << c.shown;
    } catch (const TextureError& error) {
      EXPECT_EQ(error.file(), "dir/bad.qvx");
      EXPECT_NE(error.reason().find(c.shown), std::string::npos) << error.reason();
    }
  }
}

TEST(QvxReader, FilesTooShortForTheHeader) {
  TempDir dir;
  // The second file holds one whole float and three bytes of the next, one byte short of a header.
  for (const Bytes& bytes : {Bytes{}, Bytes{0, 0, 0x80, 0x3F, 0, 0, 0x80}}) {
    const std::string path = dir.Write("cut.qvx", bytes);
    try {
      ReadQvxFile(path);
      ADD_FAILURE() << bytes.size() << " bytes accepted";
    } catch (const TextureError& error) {
      EXPECT_EQ(error.file(), path);
      EXPECT_NE(error.reason().find(bytes.empty() ? "empty" : "7 bytes"), std::string::npos)
          << error.reason();
    }
  }
}

TEST(QvxFormat, HeaderRoundTrip) {
  TextureImage image;
  image.width = 300;
  image.height = 7;
  const QvxSize size = QvxImageSize(EncodeQvxHeader(image), "x.qvx");
  EXPECT_EQ(size.width, 300);
  EXPECT_EQ(size.height, 7);
  // Comparing the bytes as well catches a field that is slightly off, such as 300.3, which
  // rounding would hide in the sizes above.
  EXPECT_EQ(EncodeQvxHeader(image), Header(300.0f, 7.0f));
}

}  // namespace
}  // namespace texcube
