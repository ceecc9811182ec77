/*
 * Checks the BMP decoder on files built in memory. One table pairs each picture with its exact RGB
 * buffer and another pairs each bad file with words its refusal must contain; each table feeds one
 * parameterised test. Small helpers start from plain BmpParts, add a palette, masks or a
 * compression method, and leave BuildBmp to make the bytes. The last tests cover the signature
 * check and an RLE file cut at every length.
 */
#include "texture/bmp_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/bmp_builder.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using testing::BmpParts;
using testing::BuildBmp;
using Bytes = std::vector<std::uint8_t>;

// Palette entries are written as 0xRRGGBB.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Values of the info header's compression field.
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// The name passed here is the one that refusals must give back in file().
TextureImage Decode(const Bytes& file) { return DecodeBmp(file.data(), file.size(), "t.bmp"); }

struct DecodeCase {
  const char* name;
  BmpParts parts;
  int width;
  int height;
  Bytes rgb;  // bottom row first
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodesTo : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesTo, ExactBuffer) {
  const DecodeCase& c = GetParam();
  const TextureImage image = Decode(BuildBmp(c.parts));
  EXPECT_EQ(image.width, c.width);
  EXPECT_EQ(image.height, c.height);
  EXPECT_EQ(image.texels, c.rgb);
}

// The pixels are the rows as stored, padding to 4 bytes included. A positive height stores the
// bottom row first, a negative one the top row.
BmpParts Parts(std::int32_t width, std::int32_t height, std::uint16_t bits, Bytes pixels) {
  BmpParts p;
  p.width = width;
  p.height = height;
  p.bits = bits;
  p.pixels = std::move(pixels);
  return p;
}

// This replaces the compression as well, even when none is given. With an empty palette it serves
// just to set an odd method.
BmpParts WithPalette(BmpParts p, std::vector<std::uint32_t> palette, std::uint32_t compression = 0) {
  p.palette = std::move(palette);
  p.compression = compression;
  return p;
}

BmpParts WithMasks(BmpParts p, std::vector<std::uint32_t> masks) {
  p.masks = std::move(masks);
  p.compression = kBitFields;
  return p;
}

// Stored 24-bit pixels are blue, green, red, while the expected buffers are red, green, blue.
// One-bit pixels start at the highest bit, so 0b10100000 is 1 0 1 0 0 0 0 0. In the RLE4 case the
// pair 5, 0x12 gives indices 1 2 1 2 1, of which a row of 3 keeps red, blue, red; the bytes 0x01,
// 0x20 then give 0 1 2.
const DecodeCase kDecodeCases[] = {
    {"RedThenBlue24", Parts(2, 1, 24, {0, 0, 0xFF, 0xFF, 0, 0, 0, 0}), 2, 1,
     {0xFF, 0, 0, 0, 0, 0xFF}},
    {"WhiteOverBlackComesOutBottomFirst",
     Parts(1, 2, 24, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}), 1, 2, {0, 0, 0, 0xFF, 0xFF, 0xFF}},
    {"TopDownTwinGivesTheSameBuffer",
     Parts(1, -2, 24, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}), 1, 2, {0, 0, 0, 0xFF, 0xFF, 0xFF}},
    // Row stride 4 bytes, last row without its padding.
    {"LastRowPaddingMayBeMissing", Parts(1, 2, 24, {1, 2, 3, 0, 4, 5, 6}), 1, 2,
     {3, 2, 1, 6, 5, 4}},
    {"Rgb565ScalesEachChannelToFullRange",
     WithMasks(Parts(3, 1, 16, {0x00, 0xF8, 0x21, 0x00, 0xEF, 0x7B, 0, 0}),
               {0xF800, 0x07E0, 0x001F}),
     3, 1,
     // 31 -> 255; green 1 of 63 -> 4, blue 1 of 31 -> 8; 15/31 -> 123, 31/63 -> 125
     {0xFF, 0, 0, 0, 4, 8, 123, 125, 123}},
    {"Default16BitIs555WithTheTopBitSpare", Parts(2, 1, 16, {0x10, 0x82, 0xFF, 0xFF}), 2, 1,
     // 0x8210: spare bit set, red 0, green 16, blue 16 -> 132
     {0, 132, 132, 0xFF, 0xFF, 0xFF}},
    {"EmptyMaskGivesZero", WithMasks(Parts(1, 1, 32, {0x56, 0x34, 0x12, 0xFF}),
                                     {0x00FF0000, 0, 0x000000FF}),
     1, 1, {0x12, 0, 0x56}},
    // 3 and 7 of 1023 round to 1 and 2, where dropping the low bits gives 0 and 1.
    {"TenBitChannelsRoundNotShift",
     WithMasks(Parts(1, 1, 32, {0xFF, 0x1F, 0x30, 0x00}), {0x3FF00000, 0x000FFC00, 0x000003FF}),
     1, 1, {1, 2, 0xFF}},
    {"OneBitAcrossAByteBoundary",
     WithPalette(Parts(9, 1, 1, {0b10100000, 0b10000000, 0, 0}), {kBlue, kWhite}), 9, 1,
     {0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF,
      0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"IndexBeyondThePaletteIsBlack", WithPalette(Parts(2, 1, 8, {1, 7, 0, 0}), {kRed, kGreen}),
     2, 1, {0, 0xFF, 0, 0, 0, 0}},
    {"HugeColourCountReadsOnlyThePaletteThatIsThere",
     [] {
       BmpParts p = WithPalette(Parts(2, 1, 8, {0, 1, 0, 0}), {kRed, kGreen});
       // The count claims over four billion entries where two are stored, so the palette has to be
       // bounded by the bytes that are there.
       p.colors_used = 0xFFFFFFFF;
       return p;
     }(),
     2, 1, {0xFF, 0, 0, 0, 0xFF, 0}},
    // (0,0) red, delta to (2,1), green there, end of bitmap: the rest black.
    {"Rle8DeltaLeavesSkippedPixelsBlack",
     WithPalette(Parts(3, 2, 8, {1, 0, 0, 2, 1, 1, 1, 1, 0, 1}), {kRed, kGreen}, kRle8), 3, 2,
     {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0}},
    // A run of 4 alternating indices 1, 2, then absolute 3 pixels 0, 1, 2;
    // the run overshooting the row end is clipped.
    {"Rle4RunsAlternateAndClip",
     WithPalette(Parts(3, 2, 4, {5, 0x12, 0, 0, 0, 3, 0x01, 0x20, 0, 1}), {kWhite, kRed, kBlue},
                 kRle4),
     3, 2,
     {0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF}},
};

// The case name becomes the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Bmp, DecodesTo, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a part of the reason is compared, so a message may say more around it.
struct RefusalCase {
  const char* name;
  Bytes file;
  const char* reason_part;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refuses, WithAReasonNamingTheFile) {
  const RefusalCase& c = GetParam();
  try {
    Decode(c.file);
    FAIL() << "decoded a file that should be refused";
  } catch (const TextureError& e) {
    EXPECT_EQ(e.file(), "t.bmp");
    EXPECT_NE(e.reason().find(c.reason_part), std::string::npos) << e.reason();
  }
}

Bytes Built(BmpParts p) { return BuildBmp(p); }

// Overwrites four bytes, low byte first, in a copy of the file; at + 3 must lie within it. Offset
// 10 holds where the pixel data starts, offset 14 the size of the info header.
Bytes Patched(Bytes file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return file;
}

// This must stand above kRefusalCases, which copies from it while being initialised: globals of
// one file are set up in order. Its headers take 54 bytes, so a cut at 30 falls inside the info
// header.
const Bytes kOnePixel = Built(Parts(1, 1, 24, {1, 2, 3, 0}));

// Several sizes are picked for arithmetic that wraps: 65536 x 65536 is 0 in 32 bits, and the
// lowest 32-bit height has no positive twin. In the text case, bytes 14 to 17 are a space, an a, a
// space and a b, which read as 0x62206120, or 1646289184. The 4 x 4 picture needs 48 bytes and
// gets 40.
const RefusalCase kRefusalCases[] = {
    {"NotBmp", {'P', 'K', 3, 4, 0, 0, 0, 0}, "not a BMP file"},
    {"EmptyFile", {}, "not a BMP file"},
    {"EndsInTheFileHeader", {'B', 'M', 0, 0}, "truncated"},
    {"EndsInTheInfoHeader", Bytes(kOnePixel.begin(), kOnePixel.begin() + 30), "truncated"},
    {"WidthTimesHeightOverflows32Bits", Built(Parts(65536, 65536, 24, {0, 0, 0, 0})),
     "its width is over the 32768 pixels a side"},
    {"HugestSignedSizes", Built(Parts(0x7FFFFFFF, -0x7FFFFFFF - 1, 24, {0, 0, 0, 0})),
     "its width is over the 32768 pixels a side"},
    {"NegativeWidth", Built(Parts(-1, 1, 24, {0, 0, 0, 0})), "empty or negative"},
    {"ZeroHeight", Built(Parts(1, 0, 24, {0, 0, 0, 0})), "empty or negative"},
    {"OffsetBeyondTheFile", Patched(kOnePixel, 10, 0xFFFFFFF0), "past the end of the file"},
    {"OffsetInsideTheHeaders", Patched(kOnePixel, 10, 20), "points into its headers"},
    {"HeaderSizeNoVersionUses", Patched(kOnePixel, 14, 13), "13 bytes long"},
    {"HeaderSizeOfNoVersionBeyondTheFile", Patched(kOnePixel, 14, 0xFFFFFFFF),
     "4294967295 bytes, which is none of the BMP header sizes"},
    {"TextAfterTheSignature", {'B', 'M', ' ', 't', 'h', 'i', 's', ' ', 'i', 's', ' ', 'n', 'o',
                               't', ' ', 'a', ' ', 'b', 'i', 't', 'm', 'a', 'p'},
     "1646289184 bytes, which is none of the BMP header sizes"},
    {"V5HeaderBeyondTheFile", Patched(kOnePixel, 14, 124),
     "the file is truncated: it ends inside its 124-byte info header"},
    {"PixelDataCutShort", Built(Parts(4, 4, 24, Bytes(40, 0))), "truncated"},
    {"HugeColourCountWithNoPaletteBehindIt",
     [] {
       BmpParts p = Parts(1, 1, 8, {0, 0, 0, 0});
       // Four bytes an entry make 2^32, which is 0 in 32-bit arithmetic.
       p.colors_used = 0x40000000;
       return BuildBmp(p);
     }(),
     "palette"},
    {"ImpossibleDepth", Built(Parts(1, 1, 30000, {0, 0, 0, 0})), "not a BMP pixel depth"},
    {"SixtyFourBitPixels", Built(Parts(1, 1, 64, Bytes(8, 0))), "64-bit"},
    {"BitFieldsOn24Bits", Built(WithMasks(Parts(1, 1, 24, {0, 0, 0, 0}), {1, 2, 4})), "bit-field"},
    {"Rle8WithFourBits", Built(WithPalette(Parts(1, 1, 4, {0, 1}), {kRed}, kRle8)), "RLE8"},
    {"EmbeddedJpeg", Built(WithPalette(Parts(1, 1, 0, {0xFF, 0xD8}), {}, 4)), "JPEG"},
    {"EmbeddedPng", Built(WithPalette(Parts(1, 1, 0, {0x89, 'P'}), {}, 5)), "PNG"},
    {"UnknownCompression", Built(WithPalette(Parts(1, 1, 24, {0, 0, 0, 0}), {}, 11)),
     "compression method 11"},
};

INSTANTIATE_TEST_SUITE_P(Bmp, Refuses, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LooksLikeBmp, ChecksTheSignatureOnly) {
  const std::uint8_t bm[] = {'B', 'M'};
  const std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
  EXPECT_TRUE(LooksLikeBmp(bm, 2));
  // One byte is too few even when it matches.
  EXPECT_FALSE(LooksLikeBmp(bm, 1));
  EXPECT_FALSE(LooksLikeBmp(png, 4));
}

// Every prefix of a valid RLE file must be decoded or refused cleanly; the
// sanitizer builds catch any read past the cut.
TEST(DecodeBmp, EveryTruncationOfAnRleFileIsSafe) {
  // The stream uses each kind of RLE code: runs, an end of line, three literal pixels with their
  // pad byte, a delta and the end of the bitmap. The delta leads to column 4 of a row 4 wide, so
  // the run after it starts past the row's end.
  const Bytes file = BuildBmp(WithPalette(
      Parts(4, 3, 8, {3, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 2, 1, 1, 2, 0, 0, 1}), {kRed, kGreen}, kRle8));
  for (std::size_t n = 0; n <= file.size(); ++n) {
    // Each cut is a buffer of its own with exactly n bytes; a shorter length over the whole file
    // would leave the bytes after it readable and hide an overrun.
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    try {
      const TextureImage image = Decode(cut);
      // A cut that still decodes must give the whole 4 x 3 picture.
      EXPECT_EQ(image.texels.size(), 3u * 4 * 3);
    } catch (const TextureError&) {
    }
  }
}

}  // namespace
}  // namespace texcube
