// FLTK's PNG and JPEG readers behind our decoder interface, through the same
// file path the viewer uses. No display is needed.
#include "app/fltk_picture_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::PngParts;
using testing::TempDir;

// Writes the bytes to a real file first, so reading and decoding are both exercised; a refused
// picture leaves here as an exception.
TextureImage Load(const TempDir& dir, const std::string& name, const Bytes& bytes) {
  return ReadTextureFile(dir.Write(name, bytes), FltkPictureDecoder());
}

// Each expected value lists the file's second row first, because the PNG stores its top row first.
// Alpha is dropped, not blended: gray 10 with alpha 0 still gives 10, 10, 10. Palette indices 0,
// 1, 1, 0 become entries 1, 0 and then 0, 1. Sixteen-bit samples keep their high byte: 0x02FF
// gives 2, where rounding would give 3.
TEST(FltkPictureDecoder, PngColourTypesGiveExactRgbBottomRowFirst) {
  struct Case {
    const char* name;
    PngParts parts;
    Bytes rgb;  // 2 x 2, bottom row first
  } const cases[] = {
      {"rgb", {2, 2, 8, 2, {255, 0, 0, 0, 0, 255, 1, 2, 3, 4, 5, 6}, {}},
       {1, 2, 3, 4, 5, 6, 255, 0, 0, 0, 0, 255}},
      {"rgba", {2, 2, 8, 6, {255, 0, 0, 9, 0, 0, 255, 0, 1, 2, 3, 255, 4, 5, 6, 128}, {}},
       {1, 2, 3, 4, 5, 6, 255, 0, 0, 0, 0, 255}},
      {"gray", {2, 2, 8, 0, {10, 20, 30, 40}, {}}, {30, 30, 30, 40, 40, 40, 10, 10, 10, 20, 20, 20}},
      {"gray-alpha", {2, 2, 8, 4, {10, 0, 20, 255, 30, 7, 40, 1}, {}},
       {30, 30, 30, 40, 40, 40, 10, 10, 10, 20, 20, 20}},
      {"palette", {2, 2, 8, 3, {0, 1, 1, 0}, {200, 100, 50, 7, 8, 9}},
       {7, 8, 9, 200, 100, 50, 200, 100, 50, 7, 8, 9}},
      {"16-bit", {2, 2, 16, 2, {0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x02,
                                0x01, 0xFF, 0x02, 0xFF, 0x03, 0xFF, 0x04, 0, 0x05, 0, 0x06, 0},
                  {}},
       {1, 2, 3, 4, 5, 6, 255, 0, 0, 0, 0, 255}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const TextureImage image = Load(dir, std::string(c.name) + ".png", testing::EncodePng(c.parts));
    EXPECT_EQ(image.width, 2) << c.name;
    EXPECT_EQ(image.height, 2) << c.name;
    EXPECT_EQ(image.rgb, c.rgb) << c.name;
  }
}

// JPEG is lossy, so the bytes are compared with a tolerance; one flat colour leaves no edges that
// would add larger errors.
TEST(FltkPictureDecoder, JpegColourAndGray) {
  TempDir dir;
  const int width = 16, height = 8;
  Bytes rgb;
  for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {200, 40, 90});
  const TextureImage colour = Load(dir, "c.jpg", testing::EncodeJpeg(width, height, 3, rgb));
  ASSERT_EQ(colour.width, width);
  ASSERT_EQ(colour.height, height);
  // The sizes must agree before the loop below indexes both buffers.
  ASSERT_EQ(colour.rgb.size(), rgb.size());
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    ASSERT_NEAR(colour.rgb[i], rgb[i], 3) << "byte " << i;
  }

  // One gray sample for each pixel must come back as three bytes: 16 x 8 pixels make 384.
  const TextureImage gray = Load(dir, "g.jpg", testing::EncodeJpeg(width, height, 1, Bytes(width * height, 77)));
  ASSERT_EQ(gray.rgb.size(), std::size_t{3} * width * height);
  for (std::uint8_t v : gray.rgb) ASSERT_NEAR(v, 77, 1);
}

// Returns the reason of the TextureError that loading must raise; an exception of another type
// passes through and fails the test.
std::string ReasonFor(const TempDir& dir, const std::string& name, const Bytes& bytes) {
  try {
    Load(dir, name, bytes);
  } catch (const TextureError& error) {
    EXPECT_EQ(error.file(), dir.File(name));
    return error.reason();
  }
  // ADD_FAILURE records the failure and carries on, which a function returning a value needs; the
  // fatal FAIL would not compile here.
  ADD_FAILURE() << name << " was accepted";
  return "";
}

TEST(FltkPictureDecoder, BrokenPngIsRefusedWithLibpngsReason) {
  TempDir dir;
  const Bytes good = testing::EncodePng({4, 4, 8, 2, Bytes(48, 0x55), {}});
  Bytes bad_crc = good;
  // The closing IEND chunk takes 12 bytes and the IDAT checksum the 4 before it, so this is the
  // last byte of the compressed data.
  bad_crc[good.size() - 12 - 5] ^= 0xFF;  // inside the IDAT data: its CRC no longer fits
  // Twenty bytes take away IEND, the IDAT checksum and the last 4 data bytes.
  Bytes cut(good.begin(), good.end() - 20);
  for (const auto& [name, bytes] : {std::pair{"crc.png", bad_crc}, std::pair{"cut.png", cut}}) {
    const std::string reason = ReasonFor(dir, name, bytes);
    EXPECT_NE(reason.find("PNG picture is broken"), std::string::npos) << reason;
    EXPECT_NE(reason.find("(libpng: "), std::string::npos) << reason;
    // The reason has to stay on a single line, even with libpng's own text inside it.
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
  }
}

TEST(FltkPictureDecoder, JpegWithoutImageDataIsRefused) {
  TempDir dir;
  const Bytes good = testing::EncodeJpeg(8, 8, 3, Bytes(192, 100));
  // Keep the headers up to the start of the scan, then end the file.
  std::size_t scan = 2;
  while (!(good[scan] == 0xFF && good[scan + 1] == 0xDA)) ++scan;
  // The search began at 2, past the two-byte start marker, and stopped at the start-of-scan marker
  // FF DA, which is itself left out.
  Bytes headers_only(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan));
  // FF D9 is the end-of-image marker: the file closes properly and lacks only its picture data.
  headers_only.insert(headers_only.end(), {0xFF, 0xD9});
  EXPECT_NE(ReasonFor(dir, "headers.jpg", headers_only).find("JPEG picture is broken"),
            std::string::npos);
}

}  // namespace
}  // namespace texcube
