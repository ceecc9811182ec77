// The format table: every entry wired to its own format's code, and the texts
// made from it reading as users have always read them.
#include "texture/picture_formats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/bmp_builder.h"
#include "tests/support/dds_builder.h"
#include "tests/support/exr_files.h"
#include "tests/support/gif_tiff_files.h"
#include "tests/support/ktx_builder.h"
#include "tests/support/picture_files.h"
#include "tests/support/qvx_builder.h"
#include "tests/support/radiance_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tga_builder.h"
#include "texture/format_names.h"
#include "texture/picture_extensions.h"
#include "texture/picture_reader.h"
#include "texture/reader_choice.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Ties an encoded picture to its entry in the format table. The tests compare format with
// PictureFormat::name letter for letter, so it must be spelt as the table spells it, "Radiance
// HDR" and not "HDR". The view points at a string literal in Seeds, so it stays valid as long as
// the program runs.
struct Seed {
  std::string_view format;
  Bytes bytes;
};

// A 2 x 1 picture in every format, as its encoder writes it. A new format
// brings its seed here.
std::vector<Seed> Seeds() {
  // Red on the left, blue on the right: the seeds below all show these two pixels, each in its own
  // format's byte order.
  const Bytes rgb = {0xFF, 0, 0, 0, 0, 0xFF};
  testing::BmpParts bmp;
  bmp.width = 2;
  // BMP stores blue before red, and pads a row to a multiple of 4 bytes: 2 pixels take 6 bytes, so
  // two zeros follow.
  bmp.pixels = {0, 0, 0xFF, 0xFF, 0, 0, 0, 0};
  testing::PngParts png;
  png.width = 2;
  png.rows = rgb;
  testing::GifFrame frame;
  frame.width = 2;
  frame.indices = {0, 1};
  testing::GifParts gif;
  gif.width = 2;
  gif.colours = {0xFF, 0, 0, 0, 0, 0xFF};
  gif.frames = {frame};
  testing::TiffParts tiff;
  tiff.width = 2;
  tiff.samples = rgb;
  testing::TgaParts tga;
  tga.width = 2;
  // Blue first as in BMP, but TGA rows have no padding, so 6 bytes are the whole picture.
  tga.pixels = {0, 0, 0xFF, 0xFF, 0, 0};
  testing::DdsParts dds;
  dds.width = 2;
  dds.height = 1;
  dds.pf_flags = 0x40;  // RGB by masks
  dds.bit_count = 24;
  // The masks apply to a little-endian number: the bytes 0, 0, 0xFF read as 0xFF0000, which the
  // first mask takes as full red. The last mask, 0, means no alpha.
  dds.masks = {0xFF0000, 0xFF00, 0xFF, 0};
  dds.data = {0, 0, 0xFF, 0xFF, 0, 0};
  testing::KtxParts ktx;
  ktx.gl_format = 0x1907;  // RGB
  ktx.gl_internal_format = 0x8051;
  ktx.width = 2;
  ktx.data = testing::KtxLevels({{{0xFF, 0, 0, 0, 0, 0xFF, 0, 0}}});  // rows padded to 4 bytes
  testing::RadianceParts radiance;
  radiance.resolution = "-Y 1 +X 2";
  radiance.scanline_length = 2;
  radiance.rgbe = {0xFF, 0, 0, 129, 0, 0, 0xFF, 129};
  testing::ExrParts exr;
  exr.width = 2;
  exr.height = 1;
  exr.channels = {{"R"}, {"G"}, {"B"}};
  // Red then blue, whether the six values are taken pixel by pixel or channel by channel.
  exr.values = {1, 0, 0, 0, 0, 1};
  return {
      {"BMP", testing::BuildBmp(bmp)},
      {"PNG", testing::EncodePng(png)},
      {"JPEG", testing::EncodeJpeg(2, 1, 3, rgb)},
      {"WebP", testing::EncodeWebp(2, 1, 3, rgb, true)},
      {"GIF", testing::EncodeGif(gif)},
      {"TIFF", testing::EncodeTiff(tiff)},
      {"TGA", testing::BuildTga(tga)},
      {"DDS", testing::BuildDds(dds)},
      {"KTX", testing::BuildKtx(ktx)},
      {"Radiance HDR", testing::BuildRadiance(radiance)},
      {"OpenEXR", testing::WriteExr(exr)},
      {"QVX", testing::BuildQvx(2, 1, rgb)},
  };
}

// Finds the seed by the entry's name. The result refers into seeds, so the caller must keep that
// vector in a variable. A format without a seed fails the test but does not stop it: the first
// seed stands in, so further failures for that format may follow from the wrong bytes.
const Seed& SeedOf(const std::vector<Seed>& seeds, const PictureFormat& format) {
  for (const Seed& seed : seeds) {
    if (seed.format == format.name) return seed;
  }
  ADD_FAILURE() << "no seed for " << format.name;
  return seeds.front();
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char matters because toupper is undefined for negative values other than
  // EOF, which a plain char can hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

TEST(PictureFormats, EachSniffKnowsItsOwnSeedAndNoOther) {
  const std::vector<Seed> seeds = Seeds();
  for (const PictureFormat& format : PictureFormats()) {
    // A format chosen by name has no sniff to call, yet its seed still goes through the other
    // formats' sniffs below.
    if (format.sniff == nullptr) continue;
    for (const Seed& seed : seeds) {
      // Checks both directions at once: true is wanted for the format's own seed and false for the
      // rest, so a sniff that is too loose fails as surely as one that misses its own format.
      EXPECT_EQ(format.sniff(seed.bytes.data(), seed.bytes.size()), seed.format == format.name)
          << format.name << "'s sniff on the " << seed.format << " seed";
    }
  }
  // The whole sniff over the table, the order included: a format chosen by
  // name is never sniffed.
  for (const PictureFormat& format : PictureFormats()) {
    const Bytes& bytes = SeedOf(seeds, format).bytes;
    // Entries are compared by address, so the sniff must return the table's own entry and not a
    // copy, and format must stay a reference in this loop.
    const PictureFormat* sniffed = SniffPictureFormat(bytes.data(), bytes.size());
    EXPECT_EQ(sniffed, format.sniff != nullptr ? &format : nullptr) << format.name;
  }
}

// Content formats decode from memory; name formats read their file. Either
// way the entry's own code gives the seed's 2 x 1 picture.
TEST(PictureFormats, EachEntryReadsItsOwnSeed) {
  const std::vector<Seed> seeds = Seeds();
  testing::TempDir dir;
  for (const PictureFormat& format : PictureFormats()) {
    const Bytes& bytes = SeedOf(seeds, format).bytes;
    TextureImage image;
    if (format.sniff != nullptr) {
      // Stops the test here, since the next call goes through this pointer.
      ASSERT_NE(format.decode, nullptr) << format.name;
      EXPECT_TRUE(format.name_tail.empty()) << format.name;
      image = format.decode(bytes.data(), bytes.size(), "seed");
      // Reading the size alone is optional for a format; where it is offered, it must agree with
      // the full decode.
      if (format.read_size != nullptr) {
        const PictureSize size = format.read_size(bytes.data(), bytes.size(), "seed");
        EXPECT_EQ(size.width, 2) << format.name;
        EXPECT_EQ(size.height, 1) << format.name;
      }
    } else {
      ASSERT_NE(format.read_file, nullptr) << format.name;
      EXPECT_EQ(format.decode, nullptr) << format.name;
      // No dot is added between the two parts, so the table's extension must bring its own.
      const std::string path = dir.Write("seed" + std::string(format.extensions.front()), bytes);
      EXPECT_EQ(FormatChosenByName(path), &format);
      // No file of this upper-case name is written, so the choice has to come from the name alone,
      // whatever its case.
      EXPECT_EQ(FormatChosenByName(Upper("seed" + std::string(format.extensions.front()))), &format);
      image = format.read_file(path);
    }
    EXPECT_EQ(image.width, 2) << format.name;
    EXPECT_EQ(image.height, 1) << format.name;
  }
}

TEST(PictureFormats, EveryExtensionStepsThroughTheFolder) {
  for (const PictureFormat& format : PictureFormats()) {
    // Without this check an entry with no extensions would pass, as the inner loop would have
    // nothing to try.
    ASSERT_FALSE(format.extensions.empty()) << format.name;
    for (const std::string_view extension : format.extensions) {
      EXPECT_TRUE(HasPictureExtension("a" + std::string(extension))) << extension;
      EXPECT_TRUE(HasPictureExtension("A" + Upper(extension))) << extension;
    }
  }
}

// The texts are compared whole, so adding, renaming or moving a format means changing them here.
// QVX is missing from the first list because only its name identifies it; the last text therefore
// mentions it apart, with the name it needs.
TEST(FormatNames, ReadInTheTablesOrder) {
  EXPECT_EQ(ContentFormatNames(),
            "BMP, PNG, JPEG, WebP, GIF, TIFF, TGA, DDS, KTX, Radiance HDR or OpenEXR");
  EXPECT_EQ(AllFormatNames(),
            "BMP, PNG, JPEG, WebP, GIF, TIFF, TGA, DDS, KTX, Radiance HDR, OpenEXR or QVX");
  EXPECT_EQ(NotAPictureReason(),
            "is not a picture texcube can read (a BMP, PNG, JPEG, WebP, GIF, TIFF, TGA, DDS, KTX, "
            "Radiance HDR or OpenEXR file, or a QVX texture named *.qvx)");
}

// TGA has no signature: a header that could be one is taken only when no
// signature matched, and a .tga name sends a file no sniff knows to the TGA
// reader, for its reason.
TEST(PictureFormats, TgaIsSniffedLastAndByItsName) {
  const PictureFormat* tga = nullptr;
  for (const PictureFormat& format : PictureFormats()) {
    if (format.name == "TGA") tga = &format;
  }
  ASSERT_NE(tga, nullptr);
  EXPECT_EQ(tga->sniff_rank, PictureFormat::SniffRank::kPlausibleHeader);
  EXPECT_TRUE(tga->named_when_unsniffed);
  for (const PictureFormat& format : PictureFormats()) {
    // The late rank and the fallback by name belong to TGA alone; another entry that sets either
    // one fails here.
    if (&format == tga) continue;
    EXPECT_FALSE(format.named_when_unsniffed) << format.name;
    EXPECT_NE(format.sniff_rank, PictureFormat::SniffRank::kPlausibleHeader) << format.name;
  }
  testing::TgaParts odd;
  // This type makes the TGA sniff decline as well, so nothing but the file's name can lead to the
  // TGA reader.
  odd.image_type = 7;
  const Bytes bytes = testing::BuildTga(odd);
  EXPECT_EQ(SniffPictureFormat(bytes.data(), bytes.size()), nullptr);
  testing::TempDir dir;
  for (const char* name : {"odd.tga", "ODD.TGA"}) {
    try {
      // The bytes come from memory and the path only lends its name; no such file is written. The
      // reason checked below names the image type, which shows that the TGA reader itself refused
      // the picture.
      DecodePicture(bytes.data(), bytes.size(), dir.File(name));
      ADD_FAILURE() << name << " accepted";
    } catch (const TextureError& error) {
      EXPECT_NE(error.reason().find("TGA image type 7"), std::string::npos) << error.reason();
    }
  }
}

}  // namespace
}  // namespace texcube
