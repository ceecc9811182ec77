// DecodePngWithAlpha, the PNG path that keeps alpha (the window icon's):
// every colour type, depth and kind of tRNS against PIL's RGBA decode, the
// rule stated by hand, and the refusals it shares with the viewer's path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/allocation_counter.h"
#include "tests/support/independent_decode.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "texture/png_decoder.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::NoisePng;
using testing::PngExtras;
using testing::PngParts;

RgbaImage Decode(const Bytes& png, const std::string& name) {
  return DecodePngWithAlpha(png.data(), png.size(), name);
}

struct Fixture {
  std::string name;
  Bytes bytes;
};

void ExpectSameAsPil(const std::vector<Fixture>& fixtures) {
  testing::TempDir dir;
  std::vector<std::string> paths;
  for (const Fixture& f : fixtures) paths.push_back(dir.Write(f.name, f.bytes));
  const std::vector<testing::IndependentRgbaPicture> pil = testing::DecodeRgbaWithPil(paths);
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    const RgbaImage ours = Decode(fixtures[i].bytes, fixtures[i].name);
    EXPECT_EQ(ours.width, pil[i].width) << fixtures[i].name;
    EXPECT_EQ(ours.height, pil[i].height) << fixtures[i].name;
    EXPECT_TRUE(ours.rgba == pil[i].rgba) << fixtures[i].name << " differs from PIL's decode";
  }
}

TEST(PngWithAlpha, EveryColourTypeAndDepthMatchesPil) {
  const std::pair<std::uint8_t, std::vector<std::uint8_t>> types[] = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  std::vector<Fixture> fixtures;
  std::uint32_t seed = 100;
  for (const auto& [color_type, depths] : types) {
    for (const std::uint8_t depth : depths) {
      for (const bool interlaced : {false, true}) {
        PngExtras extras;
        extras.interlaced = interlaced;
        fixtures.push_back({"t" + std::to_string(color_type) + "-" + std::to_string(depth) +
                                (interlaced ? "-adam7" : "") + ".png",
                            testing::EncodePng(NoisePng(color_type, depth, ++seed), extras)});
      }
    }
  }
  ExpectSameAsPil(fixtures);
}

// A tRNS colour key that the first pixel's grey or RGB value matches, so
// that the key occurs in the noise.
Fixture KeyedOnFirstPixel(const std::string& name, const PngParts& parts) {
  PngExtras extras;
  const std::size_t samples = parts.color_type == 2 ? 3 : 1;
  for (std::size_t s = 0; s < samples; ++s) {
    if (parts.bit_depth == 16) {
      extras.trns.insert(extras.trns.end(), {parts.rows[2 * s], parts.rows[2 * s + 1]});
    } else {
      extras.trns.insert(extras.trns.end(), {0, parts.rows[s]});
    }
  }
  return {name, testing::EncodePng(parts, extras)};
}

TEST(PngWithAlpha, TransparencyChunksBecomeAlphaAsInPil) {
  PngExtras palette_alpha;
  palette_alpha.trns = {0, 128, 255, 3};  // the rest of the palette stays opaque
  PngExtras palette_alpha_adam7 = palette_alpha;
  palette_alpha_adam7.interlaced = true;
  ExpectSameAsPil({
      {"palette-trns.png", testing::EncodePng(NoisePng(3, 4, 7), palette_alpha)},
      {"palette-trns-adam7.png", testing::EncodePng(NoisePng(3, 8, 8), palette_alpha_adam7)},
      KeyedOnFirstPixel("grey-key.png", NoisePng(0, 8, 9)),
      KeyedOnFirstPixel("grey16-key.png", NoisePng(0, 16, 10)),
      KeyedOnFirstPixel("rgb-key.png", NoisePng(2, 8, 11)),
  });
}

// The same rule stated by hand, where PIL's own reading differs (a key on
// low-depth grey or on 16-bit colour), and the row order.
TEST(PngWithAlpha, ValuesByHandTopRowFirst) {
  struct Case {
    const char* name;
    PngParts parts;
    std::vector<std::uint8_t> trns;
    Bytes rgba;  // 2 x 2, top row first
  } const cases[] = {
      {"rgb-opaque", {2, 2, 8, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}}, {},
       {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
      {"rgba", {2, 2, 8, 6, {255, 0, 0, 9, 0, 0, 255, 0, 1, 2, 3, 255, 4, 5, 6, 128}, {}}, {},
       {255, 0, 0, 9, 0, 0, 255, 0, 1, 2, 3, 255, 4, 5, 6, 128}},
      {"grey2-key", {2, 2, 2, 0, {0x10, 0xB0}, {}}, {0, 1},  // 0,1 / 2,3; grey 1 see-through
       {0, 0, 0, 255, 85, 85, 85, 0, 170, 170, 170, 255, 255, 255, 255, 255}},
      {"palette-short-trns", {2, 2, 8, 3, {0, 1, 1, 0}, {200, 100, 50, 7, 8, 9}}, {40},
       {200, 100, 50, 40, 7, 8, 9, 255, 7, 8, 9, 255, 200, 100, 50, 40}},
      // The key is the whole 16-bit value: 0x01FF matches, 0x0102 has the same high byte but not.
      {"rgb16-key", {2, 2, 16, 2, {0x01, 0xFF, 0x02, 0xFF, 0x03, 0xFF, 0x01, 0x02, 0x02, 0xFF, 0x03, 0xFF,
                                   0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {}},
       {0x01, 0xFF, 0x02, 0xFF, 0x03, 0xFF},
       {1, 2, 3, 0, 1, 2, 3, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    PngExtras extras;
    extras.trns = c.trns;
    const RgbaImage image = Decode(testing::EncodePng(c.parts, extras), c.name);
    EXPECT_EQ(image.width, 2) << c.name;
    EXPECT_EQ(image.height, 2) << c.name;
    EXPECT_EQ(image.rgba, c.rgba) << c.name;
  }
}

std::string ReasonFor(const Bytes& png) {
  try {
    Decode(png, "icon.png");
  } catch (const TextureError& error) {
    EXPECT_EQ(error.file(), "icon.png");
    return error.reason();
  }
  ADD_FAILURE() << "accepted";
  return "";
}

// The same refusals as the viewer's PNG path: libpng's reason, and a size
// over the limits refused before anything of its size is allocated.
TEST(PngWithAlpha, BrokenAndOversizedFilesAreRefused) {
  const Bytes png = testing::EncodePng({4, 4, 8, 6, Bytes(64, 0x55), {}});
  Bytes bad_crc = png;
  bad_crc[png.size() - 12 - 1] ^= 0xFF;  // the last byte of the IDAT chunk's CRC
  EXPECT_NE(ReasonFor(bad_crc).find("PNG picture is broken (libpng: "), std::string::npos);
  EXPECT_NE(ReasonFor(Bytes(png.begin(), png.end() - 30)).find("ends before the picture does"),
            std::string::npos);

  test::ResetLargestAllocation();
  const std::string reason = ReasonFor(testing::RestatePngSize(png, 32768, 8193));
  EXPECT_NE(reason.find("32768 x 8193"), std::string::npos) << reason;
  EXPECT_NE(reason.find("that texcube accepts"), std::string::npos) << reason;
  EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 16);
}

}  // namespace
}  // namespace texcube
