// PNG, JPEG and WebP through the viewer's file path (ReadTextureFile), each
// compared byte for byte with PIL's decode of the same file (RGBA for a
// picture that carries alpha, RGB for one that does not), plus the files
// that must be refused and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/allocation_counter.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/same_as_pil.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::JpegOptions;
using testing::Noise;
using testing::NoisePng;
using testing::PngParts;
using testing::TempDir;

// Smooth colours (what JPEG and lossy WebP are made for), top-down.
Bytes Gradient(int width, int height, int channels) {
  Bytes pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) pixels.push_back(static_cast<std::uint8_t>(x * 13 + y * 7 + c * 60));
    }
  }
  return pixels;
}

using Fixture = testing::PictureFixture;
using testing::ExpectSameAsPil;

TEST(PictureDecoding, EveryPngColourTypeAndDepthMatchesPil) {
  struct Type {
    std::uint8_t color_type;
    std::vector<std::uint8_t> depths;
  } const types[] = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  std::vector<Fixture> fixtures;
  std::uint32_t seed = 1;
  for (const Type& t : types) {
    for (const std::uint8_t depth : t.depths) {
      for (const bool interlaced : {false, true}) {
        testing::PngExtras extras;
        extras.interlaced = interlaced;
        fixtures.push_back({"type" + std::to_string(t.color_type) + "-" + std::to_string(depth) +
                                (interlaced ? "-adam7" : "") + ".png",
                            testing::EncodePng(NoisePng(t.color_type, depth, ++seed), extras)});
      }
    }
  }
  ExpectSameAsPil(fixtures);
}

// A tRNS chunk makes a picture with alpha, as an alpha channel does; gAMA
// and the filters change no value.
TEST(PictureDecoding, TransparencyGammaAndFiltersChangeNoValue) {
  testing::PngExtras palette_alpha;
  palette_alpha.trns = {0, 128, 255, 3};  // the first four entries see-through to varying degrees
  testing::PngExtras gray_key;
  gray_key.trns = {0, 0x40};  // grey 0x40 transparent
  testing::PngExtras linear;
  linear.gamma = 100000;  // a converting decoder would brighten every value
  testing::PngExtras dark;
  dark.gamma = 220000;
  testing::PngExtras paeth;
  paeth.paeth = true;
  testing::PngExtras paeth_adam7 = paeth;
  paeth_adam7.interlaced = true;
  ExpectSameAsPil({
      {"palette-trns.png", testing::EncodePng(NoisePng(3, 4, 7), palette_alpha)},
      {"grey-trns.png", testing::EncodePng(NoisePng(0, 8, 8), gray_key)},
      {"linear.png", testing::EncodePng(NoisePng(2, 8, 9), linear)},
      {"grey-alpha-16-gamma.png", testing::EncodePng(NoisePng(4, 16, 10), dark)},
      {"paeth.png", testing::EncodePng(NoisePng(2, 8, 11), paeth)},
      {"paeth-adam7-rgba16.png", testing::EncodePng(NoisePng(6, 16, 12), paeth_adam7)},
  });
}

// The same rule stated by hand, independent of PIL: alpha kept straight,
// grey spread, palette looked up, 16-bit samples cut to their high byte.
TEST(PictureDecoding, PngValuesByHand) {
  struct Case {
    const char* name;
    PngParts parts;
    int channels;
    Bytes texels;  // 2 x 2, bottom row first
  } const cases[] = {
      {"rgba", {2, 2, 8, 6, {255, 0, 0, 9, 0, 0, 255, 0, 1, 2, 3, 255, 4, 5, 6, 128}, {}}, 4,
       {1, 2, 3, 255, 4, 5, 6, 128, 255, 0, 0, 9, 0, 0, 255, 0}},
      {"gray-alpha", {2, 2, 8, 4, {10, 0, 20, 255, 30, 7, 40, 1}, {}}, 4,
       {30, 30, 30, 7, 40, 40, 40, 1, 10, 10, 10, 0, 20, 20, 20, 255}},
      {"palette", {2, 2, 8, 3, {0, 1, 1, 0}, {200, 100, 50, 7, 8, 9}}, 3,
       {7, 8, 9, 200, 100, 50, 200, 100, 50, 7, 8, 9}},
      {"16-bit", {2, 2, 16, 2, {0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x02,
                                0x01, 0xFF, 0x02, 0xFF, 0x03, 0xFF, 0x04, 0, 0x05, 0, 0x06, 0},
                  {}}, 3,
       {1, 2, 3, 4, 5, 6, 255, 0, 0, 0, 0, 255}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const TextureImage image =
        ReadTextureFile(dir.Write(std::string(c.name) + ".png", testing::EncodePng(c.parts)));
    EXPECT_EQ(image.width, 2) << c.name;
    EXPECT_EQ(image.height, 2) << c.name;
    EXPECT_EQ(image.channels, c.channels) << c.name;
    EXPECT_EQ(image.texels, c.texels) << c.name;
  }
}

TEST(PictureDecoding, JpegColourAndGreyMatchPil) {
  const int width = 19, height = 11;  // partial blocks and MCUs at the edges
  const Bytes rgb = Gradient(width, height, 3);
  JpegOptions q90;
  q90.quality = 90;
  JpegOptions full = q90;
  full.full_chroma = true;
  JpegOptions progressive = q90;
  progressive.progressive = true;
  ExpectSameAsPil({
      {"420.jpg", testing::EncodeJpeg(width, height, 3, rgb, q90)},
      {"444.jpg", testing::EncodeJpeg(width, height, 3, rgb, full)},
      {"progressive.jpg", testing::EncodeJpeg(width, height, 3, rgb, progressive)},
      {"grey.jpg", testing::EncodeJpeg(width, height, 1, Gradient(width, height, 1), q90)},
  });
}

TEST(PictureDecoding, WebpMatchesPil) {
  const int width = 13, height = 6;
  const Bytes rgb = Gradient(width, height, 3);
  const Bytes rgba = Noise(4 * width * height, 3);
  ExpectSameAsPil({
      {"lossless.webp", testing::EncodeWebp(width, height, 3, rgb, true)},
      {"lossy.webp", testing::EncodeWebp(width, height, 3, rgb, false)},
      {"alpha.webp", testing::EncodeWebp(width, height, 4, rgba, true)},
      {"lossy-alpha.webp", testing::EncodeWebp(width, height, 4, rgba, false)},
  });

  // Lossless keeps the very pixels, bottom row first.
  TempDir dir;
  const TextureImage image = ReadTextureFile(dir.Write("l.webp", testing::EncodeWebp(width, height, 3, rgb, true)));
  for (int y = 0; y < height; ++y) {
    const auto row = rgb.begin() + 3 * width * (height - 1 - y);
    EXPECT_TRUE(std::equal(row, row + 3 * width, image.texels.begin() + 3 * width * y)) << "row " << y;
  }
}

TEST(PictureDecoding, ContentDecidesNotTheName) {
  const Bytes rgb = Gradient(4, 3, 3);
  ExpectSameAsPil({
      {"png-named.bmp", testing::EncodePng({4, 3, 8, 2, rgb, {}})},
      {"jpeg-named.png", testing::EncodeJpeg(4, 3, 3, rgb)},
      {"webp-named.jpg", testing::EncodeWebp(4, 3, 3, rgb, true)},
      {"no-extension", testing::EncodePng({4, 3, 8, 2, rgb, {}})},
  });
}

Bytes Cut(const Bytes& bytes, std::size_t keep) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
}

// width and height in the first baseline frame header.
Bytes RestateJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
  std::size_t at = 2;
  while (!(jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0)) ++at;
  jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
  jpeg[at + 6] = static_cast<std::uint8_t>(height);
  jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
  jpeg[at + 8] = static_cast<std::uint8_t>(width);
  return jpeg;
}

TEST(PictureDecoding, BrokenFilesAreRefusedWithTheLibrarysReason) {
  const Bytes rgb = Gradient(16, 16, 3);
  const Bytes png = testing::EncodePng({16, 16, 8, 2, rgb, {}});
  Bytes bad_crc = png;
  bad_crc[png.size() - 12 - 1] ^= 0xFF;  // the last byte of the IDAT chunk's CRC
  const Bytes jpeg = testing::EncodeJpeg(64, 64, 3, Noise(64 * 64 * 3, 5));
  const Bytes webp = testing::EncodeWebp(16, 16, 3, rgb, false);
  Bytes cmyk_pixels(16 * 16 * 4, 0x80);
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<const char*> words;
  } const cases[] = {
      {"crc.png", bad_crc, {"PNG picture is broken", "libpng: ", "CRC error"}},
      {"cut.png", Cut(png, png.size() / 2), {"PNG picture is broken", "ends before the picture does"}},
      {"header.png", Cut(png, 30), {"PNG picture is broken"}},
      {"empty.png", testing::RestatePngSize(png, 0, 5), {"PNG picture is broken", "width is zero"}},
      {"cut.jpg", Cut(jpeg, jpeg.size() / 2), {"JPEG picture is broken", "libjpeg: ", "Premature end"}},
      {"header.jpg", Cut(jpeg, 100), {"JPEG picture is broken"}},
      {"noframe.jpg", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2, 0xFF, 0xD9}, {"JPEG picture is broken"}},
      {"dnl.jpg", RestateJpegSize(jpeg, 64, 0), {"JPEG picture is broken", "Empty JPEG image"}},
      {"cmyk.jpg", testing::EncodeJpeg(16, 16, 4, cmyk_pixels), {"CMYK"}},
      {"cut.webp", Cut(webp, webp.size() / 2), {"WebP picture is broken", "libwebp: ", "not enough data"}},
      {"header.webp", Cut(webp, 14), {"WebP picture is broken"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string reason = testing::RefusalReason(dir, c.name, c.bytes);
    for (const char* word : c.words) EXPECT_NE(reason.find(word), std::string::npos) << c.name << ": " << reason;
  }
}

// A few bytes can claim a picture of gigabytes: the size is refused from the
// header, before anything of the picture's size is allocated.
TEST(PictureDecoding, OversizedHeadersAreRefusedBeforeAllocating) {
  const Bytes png = testing::EncodePng({1, 1, 8, 2, {1, 2, 3}, {}});
  const Bytes jpeg = testing::EncodeJpeg(8, 8, 3, Bytes(192, 100));
  struct Case {
    const char* name;
    Bytes bytes;
    const char* size;
  } const cases[] = {
      {"wide.png", testing::RestatePngSize(png, 40000, 1), "40000 x 1"},
      {"many.png", testing::RestatePngSize(png, 32768, 8193), "32768 x 8193"},
      {"huge.png", testing::RestatePngSize(png, 0x7FFFFFFF, 0x7FFFFFFF), "2147483647 x 2147483647"},
      {"wide.jpg", RestateJpegSize(jpeg, 40000, 2), "40000 x 2"},
      {"many.jpg", RestateJpegSize(jpeg, 32768, 8193), "32768 x 8193"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.Write(c.name, c.bytes);
    test::ResetLargestAllocation();
    std::string reason;
    try {
      ReadTextureFile(path);
    } catch (const TextureError& error) {
      reason = error.reason();
    }
    EXPECT_NE(reason.find(c.size), std::string::npos) << c.name << ": " << reason;
    EXPECT_NE(reason.find("that texcube accepts"), std::string::npos) << c.name << ": " << reason;
    EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 16) << c.name;
  }
}

// A header within the limits can still claim far more than its file holds:
// 69 bytes saying 32768 x 8192 would cost 768 MiB before failing. Deflate
// cannot grow a byte past about 1032, so such a PNG is refused from its
// length, while a picture that deflate really squeezes that far still opens.
TEST(PictureDecoding, PngClaimingMoreThanItsDataCanHoldIsRefusedBeforeAllocating) {
  const Bytes one_pixel = testing::EncodePng({1, 1, 8, 2, {1, 2, 3}, {}});
  const Bytes small = testing::EncodePng({16, 16, 8, 0, Bytes(16 * 16, 7), {}});
  struct Case {
    const char* name;
    Bytes bytes;
    const char* size;
  } const cases[] = {
      {"lying.png", testing::RestatePngSize(one_pixel, 32768, 8192), "32768 x 8192"},
      {"tall.png", testing::RestatePngSize(small, 16, 32768), "16 x 32768"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    test::ResetLargestAllocation();
    const std::string reason = testing::RefusalReason(dir, c.name, c.bytes);
    EXPECT_NE(reason.find(c.size), std::string::npos) << c.name << ": " << reason;
    EXPECT_NE(reason.find("the file is truncated"), std::string::npos) << c.name << ": " << reason;
    EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 20) << c.name;
  }

  testing::PngExtras adam7;
  adam7.interlaced = true;
  for (const testing::PngExtras& extras : {testing::PngExtras{}, adam7}) {
    const Bytes zeros = testing::EncodePng({2048, 2048, 8, 0, Bytes(2048 * 2048, 0), {}}, extras);
    ASSERT_LT(zeros.size() * 1000, std::size_t{2048} * 2049) << "deflate squeezes it past 1000:1";
    const TextureImage image = ReadTextureFile(dir.Write("zeros.png", zeros));
    EXPECT_EQ(image.width, 2048);
    EXPECT_EQ(image.texels, Bytes(3 * 2048 * 2048, 0));
  }
}

}  // namespace
}  // namespace texcube
