// A PNG's tRNS chunk becomes alpha in DecodePng as an alpha channel does:
// every kind of tRNS against PIL's RGBA decode, and the rule stated by hand
// where PIL reads a key otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/picture_files.h"
#include "tests/texture/same_as_pil.h"
#include "texture/png_decoder.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::NoisePng;
using testing::PngExtras;
using testing::PngParts;
using Fixture = testing::PictureFixture;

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

TEST(PngAlpha, TransparencyChunksBecomeAlphaAsInPil) {
  PngExtras palette_alpha_adam7;
  palette_alpha_adam7.trns = {0, 128, 255, 3};  // the rest of the palette stays opaque
  palette_alpha_adam7.interlaced = true;
  testing::ExpectSameAsPil({
      {"palette-trns-adam7.png", testing::EncodePng(NoisePng(3, 8, 8), palette_alpha_adam7)},
      KeyedOnFirstPixel("grey-key.png", NoisePng(0, 8, 9)),
      KeyedOnFirstPixel("grey16-key.png", NoisePng(0, 16, 10)),
      KeyedOnFirstPixel("rgb-key.png", NoisePng(2, 8, 11)),
  });
}

// The same rule stated by hand, where PIL's own reading differs (a key on
// low-depth grey or on 16-bit colour), and a tRNS shorter than the palette.
TEST(PngAlpha, ValuesByHand) {
  struct Case {
    const char* name;
    PngParts parts;
    std::vector<std::uint8_t> trns;
    Bytes rgba;  // 2 x 2, bottom row first
  } const cases[] = {
      {"grey2-key", {2, 2, 2, 0, {0x10, 0xB0}, {}}, {0, 1},  // 0,1 / 2,3; grey 1 see-through
       {170, 170, 170, 255, 255, 255, 255, 255, 0, 0, 0, 255, 85, 85, 85, 0}},
      {"palette-short-trns", {2, 2, 8, 3, {0, 1, 1, 0}, {200, 100, 50, 7, 8, 9}}, {40},
       {7, 8, 9, 255, 200, 100, 50, 40, 200, 100, 50, 40, 7, 8, 9, 255}},
      // The key is the whole 16-bit value: 0x01FF matches, 0x0102 has the same high byte but not.
      {"rgb16-key", {2, 2, 16, 2, {0x01, 0xFF, 0x02, 0xFF, 0x03, 0xFF, 0x01, 0x02, 0x02, 0xFF, 0x03, 0xFF,
                                   0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {}},
       {0x01, 0xFF, 0x02, 0xFF, 0x03, 0xFF},
       {0, 0, 0, 255, 255, 255, 255, 255, 1, 2, 3, 0, 1, 2, 3, 255}},
  };
  for (const Case& c : cases) {
    PngExtras extras;
    extras.trns = c.trns;
    const Bytes png = testing::EncodePng(c.parts, extras);
    const TextureImage image = DecodePng(png.data(), png.size(), c.name);
    EXPECT_EQ(image.width, 2) << c.name;
    EXPECT_EQ(image.height, 2) << c.name;
    EXPECT_EQ(image.channels, 4) << c.name;
    EXPECT_EQ(image.texels, c.rgba) << c.name;
  }
}

}  // namespace
}  // namespace texcube
