// Runs the decoder over every image of the BMP fixture suite and holds each
// to its verdict in expected.tsv.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sha256.h"
#include "texture/bmp_decoder.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The path is relative, so the tests must be started from a directory that has shared beside it.
const std::string kSuite = "../shared/fixtures/bmpsuite/";

// A width or height of 0 means that the table states none.
struct Row {
  std::string path;
  std::string verdict;
  int width = 0;
  int height = 0;
  std::string sha256;
};

// A file that cannot be opened gives an empty result, not an error, so callers have to check for
// that.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing table gives no rows, which is why each test first asserts that it got some; its loop
// would otherwise pass without checking anything.
std::vector<Row> RowsWithVerdict(const std::string& verdict) {
  std::ifstream table(kSuite + "expected.tsv");
  std::string line;
  std::getline(table, line);  // column names
  std::vector<Row> rows;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    Row row;
    std::string width;
    std::string height;
    std::getline(fields, row.path, '\t');
    std::getline(fields, row.verdict, '\t');
    std::getline(fields, width, '\t');
    std::getline(fields, height, '\t');
    std::getline(fields, row.sha256, '\t');
    // Other verdicts are dropped before their sizes are parsed, as stoi throws on text that is no
    // number.
    if (row.verdict != verdict) continue;
    row.width = width.empty() ? 0 : std::stoi(width);
    row.height = height.empty() ? 0 : std::stoi(height);
    rows.push_back(row);
  }
  return rows;
}

TextureImage DecodeFixture(const Row& row) {
  const Bytes file = ReadFile(kSuite + row.path);
  // Without this an unreadable fixture would look like an empty file, and its refusal would
  // satisfy the tests that expect or allow one.
  if (file.empty()) ADD_FAILURE() << "cannot read " << kSuite << row.path;
  return DecodeBmp(file.data(), file.size(), row.path);
}

// g/ images come with their raw buffer; a mismatch then names the pixel.
std::string FirstDifference(const Row& row, const Bytes& rgb) {
  // The folder and the four characters of the extension are cut off: g/x.bmp is compared with
  // expected/g_x.texels.
  const std::string name = row.path.substr(row.path.find('/') + 1);
  const Bytes want = ReadFile(kSuite + "expected/g_" + name.substr(0, name.size() - 4) + ".texels");
  for (std::size_t i = 0; i < want.size() && i < rgb.size(); ++i) {
    if (want[i] != rgb[i]) {
      // Three bytes make a pixel: at a width of 127, byte 400 is in pixel 133, which is x 6 in row
      // 1.
      const std::size_t pixel = i / 3;
      return "first difference at x " + std::to_string(pixel % static_cast<std::size_t>(row.width)) +
             ", row " + std::to_string(pixel / static_cast<std::size_t>(row.width)) + " (bottom 0)";
    }
  }
  // No byte differs in the part both have, so the lengths are what is left to report; a missing
  // raw file shows as 0.
  return "sizes " + std::to_string(rgb.size()) + " and " + std::to_string(want.size());
}

TEST(BmpFixtures, OkFilesDecodeToTheExactBuffer) {
  const std::vector<Row> rows = RowsWithVerdict("ok");
  ASSERT_FALSE(rows.empty()) << "no ok rows in " << kSuite << "expected.tsv";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    try {
      const TextureImage image = DecodeFixture(row);
      EXPECT_EQ(image.width, row.width);
      EXPECT_EQ(image.height, row.height);
      // The hash decides for all the images; the raw buffer only helps to explain a mismatch.
      if (testing::Sha256Hex(image.texels) != row.sha256) {
        ADD_FAILURE() << "wrong pixels"
                      << (row.path.rfind("g/", 0) == 0 ? ": " + FirstDifference(row, image.texels) : "");
      }
    } catch (const TextureError& e) {
      // Caught inside the loop, so that one refusal does not keep the remaining files from being
      // checked.
      ADD_FAILURE() << "refused: " << e.what();
    }
  }
}

TEST(BmpFixtures, ErrorFilesAreRefused) {
  const std::vector<Row> rows = RowsWithVerdict("error");
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_THROW(DecodeFixture(row), TextureError);
  }
}

// Decoding and refusing are both fine; the sanitizer builds check that
// neither touches memory it should not. A decode must still be a whole
// picture of the stated size where the table states one.
TEST(BmpFixtures, EitherFilesDecodeOrAreRefusedCleanly) {
  const std::vector<Row> rows = RowsWithVerdict("either");
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    try {
      const TextureImage image = DecodeFixture(row);
      EXPECT_EQ(image.texels.size(), 3u * static_cast<std::size_t>(image.width) *
                                      static_cast<std::size_t>(image.height));
      // Without a stated size, only the buffer's agreement with the image's own size is checked.
      if (row.width != 0) {
        EXPECT_EQ(image.width, row.width);
        EXPECT_EQ(image.height, row.height);
      }
    } catch (const TextureError& e) {
      EXPECT_FALSE(e.reason().empty());
    }
  }
}

}  // namespace
}  // namespace texcube
