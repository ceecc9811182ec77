// GIF and TIFF through the viewer's file path (ReadTextureFile), each file
// made with giflib's or libtiff's encoder and compared byte for byte with
// PIL's decode of it, plus what PIL does differently stated by hand, and
// the refusals.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <string>
#include <vector>

#include "tests/app/allocation_counter.h"
#include "tests/support/gif_tiff_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/same_as_pil.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::GifFrame;
using testing::GifParts;
using testing::Noise;
using testing::TempDir;
using testing::TiffParts;

using testing::ExpectSameAsPil;

// A frame of indices below colours, over all of a screen of its size.
GifFrame Frame(int width, int height, int colours, std::uint32_t seed) {
  GifFrame frame;
  frame.width = width;
  frame.height = height;
  frame.indices = Noise(static_cast<std::size_t>(width * height), seed);
  // Noise gives bytes of 0 to 255, and the remainder brings each one below colours: with 16
  // colours a byte of 200 becomes index 8. With 256 colours the bytes stay as they are. colours
  // must not be 0, as it divides.
  for (std::uint8_t& index : frame.indices) index = static_cast<std::uint8_t>(index % colours);
  return frame;
}

// Wraps one frame in a file whose screen ends just where the frame does. A frame of 9 x 7 pixels
// placed at 3, 2 gives a 12 x 9 screen, so the strips to its left and above it belong to no frame.
// The global colour table takes three noise bytes a colour.
GifParts Screen(const GifFrame& frame, int colours, std::uint32_t seed) {
  GifParts gif;
  gif.width = frame.left + frame.width;
  gif.height = frame.top + frame.height;
  gif.colours = Noise(3 * static_cast<std::size_t>(colours), seed);
  gif.frames = {frame};
  return gif;
}

TEST(GifDecoding, FirstFramesMatchPil) {
  GifFrame interlaced = Frame(11, 19, 16, 3);
  interlaced.interlaced = true;
  // Its indices go up to 3 while Screen gives the file a global table of only 2 colours, so the
  // frame reads right only through its own table of 4.
  GifFrame local = Frame(6, 5, 4, 4);
  local.colours = Noise(3 * 4, 5);
  GifFrame see_through = Frame(9, 7, 8, 6);
  see_through.transparent = 2;
  // Here the screen is larger than the frame, so the pixels outside it are compared too, next to
  // the frame's own see-through ones of index 2.
  GifFrame placed = see_through;
  placed.left = 3;
  placed.top = 2;
  // The second frame has the same size and colour table but other indices, so painting it over the
  // first would change texels.
  GifParts two = Screen(Frame(5, 4, 4, 7), 4, 8);
  two.frames.push_back(Frame(5, 4, 4, 9));
  ExpectSameAsPil({
      {"global.gif", testing::EncodeGif(Screen(Frame(13, 6, 256, 1), 256, 2))},
      {"interlaced.gif", testing::EncodeGif(Screen(interlaced, 16, 10))},
      {"local.gif", testing::EncodeGif(Screen(local, 2, 11))},
      {"transparent.gif", testing::EncodeGif(Screen(see_through, 8, 12))},
      {"placed-transparent.gif", testing::EncodeGif(Screen(placed, 8, 13))},
      {"two-frames.gif", testing::EncodeGif(two)},
  });
}

// Around an opaque frame the screen has its background colour (PIL fills
// it with index 0 instead).
TEST(GifDecoding, AnOpaqueFrameSitsOnTheBackgroundColour) {
  // Index 1 paints the middle pixel 40, 50, 60; the pixels on both sides take table entry 2, which
  // is 70, 80, 90. Nothing uses the fourth colour, which fills the table up to a power of two, as
  // GIF tables need.
  GifFrame frame;
  frame.left = 1;
  frame.width = 1;
  frame.height = 1;
  frame.indices = {1};
  GifParts gif;
  gif.width = 3;
  gif.height = 1;
  gif.background = 2;
  gif.colours = {10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 0, 0};
  gif.frames = {frame};
  TempDir dir;
  const TextureImage image = ReadTextureFile(dir.Write("placed.gif", testing::EncodeGif(gif)));
  EXPECT_EQ(image.channels, 3);
  EXPECT_EQ(image.texels, (Bytes{70, 80, 90, 40, 50, 60, 70, 80, 90}));
}

// Any file may claim a screen of up to 1024 x 1024 pixels around its frame;
// a larger one must be within what the file's bytes could paint.
TEST(GifDecoding, AScreenMoreThanTheBytesCouldPaintIsRefused) {
  // The frame stays 1 x 1 while the screen grows, so the file has next to no picture data to back
  // its claim. 1024 x 1024 still passes, and one more row is refused.
  GifParts gif = Screen(Frame(1, 1, 2, 30), 2, 31);
  gif.width = 1024;
  gif.height = 1024;
  TempDir dir;
  EXPECT_EQ(ReadTextureFile(dir.Write("plain.gif", testing::EncodeGif(gif))).height, 1024);
  gif.height = 1025;
  const std::string reason = testing::RefusalReason(dir, "large.gif", testing::EncodeGif(gif));
  EXPECT_NE(reason.find("claims a screen of 1024 x 1025 pixels, more than its "), std::string::npos) << reason;
}

// Noise for every sample, with each row filled up to whole bytes. A row of 20 one-bit samples is
// 20 bits, so 3 bytes, and 18 rows take 54.
Bytes Samples(const TiffParts& p, std::uint32_t seed) {
  const std::size_t bits = std::size_t{p.bits} * p.samples_per_pixel * p.width;
  return Noise((bits + 7) / 8 * p.height, seed);
}

TiffParts Tiff(std::uint16_t photometric, std::uint16_t samples, std::uint16_t bits, std::uint32_t seed) {
  TiffParts p;
  p.width = 20;  // tiles of 16 leave partial ones at the edges
  p.height = 18;
  p.photometric = photometric;
  p.samples_per_pixel = samples;
  p.bits = bits;
  p.rows_per_strip = 5;
  // Comes last, since Samples reads the size, bits and samples per pixel set above. A caller that
  // makes any of these larger must make the samples again.
  p.samples = Samples(p, seed);
  return p;
}

// Takes the picture by value, so a variant leaves the one it came from as it was. A plain function
// pointer accepts only lambdas without captures.
TiffParts With(TiffParts p, void (*change)(TiffParts&)) {
  change(p);
  return p;
}

TEST(TiffDecoding, LayoutsDepthsAndCompressionsMatchPil) {
  const TiffParts rgb = Tiff(PHOTOMETRIC_RGB, 3, 8, 1);
  TiffParts rgba = Tiff(PHOTOMETRIC_RGB, 4, 8, 2);
  rgba.extra_sample = EXTRASAMPLE_UNASSALPHA;
  // The same bytes as rgba under another alpha tag, so a difference between the two results comes
  // from the tag alone.
  TiffParts premultiplied = rgba;
  premultiplied.extra_sample = EXTRASAMPLE_ASSOCALPHA;
  TiffParts grey_alpha = Tiff(PHOTOMETRIC_MINISBLACK, 2, 8, 3);
  grey_alpha.extra_sample = EXTRASAMPLE_UNASSALPHA;
  TiffParts palette = Tiff(PHOTOMETRIC_PALETTE, 1, 8, 4);
  // The entries are 16 bits wide and wrap: 65 x 997 is 64805, but 66 x 997 is 65802 and becomes
  // 266.
  for (std::size_t k = 0; k < 3 * 256; ++k) palette.colour_map.push_back(static_cast<std::uint16_t>(k * 997));
  TiffParts palette4 = Tiff(PHOTOMETRIC_PALETTE, 1, 4, 5);
  palette4.colour_map.assign(palette.colour_map.begin(), palette.colour_map.begin() + 48);
  ExpectSameAsPil({
      {"rgb.tif", testing::EncodeTiff(rgb)},
      {"rgb-lzw.tif", testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.compression = COMPRESSION_LZW; }))},
      {"rgb-deflate.tif",
       testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.compression = COMPRESSION_ADOBE_DEFLATE; }))},
      {"rgb-packbits.tif", testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.compression = COMPRESSION_PACKBITS; }))},
      {"rgb-one-strip.tif", testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.rows_per_strip = 18; }))},
      {"rgb16.tif", testing::EncodeTiff(Tiff(PHOTOMETRIC_RGB, 3, 16, 6))},
      {"rgba.tif", testing::EncodeTiff(rgba)},
      {"rgba-premultiplied.tif", testing::EncodeTiff(premultiplied)},
      {"grey.tif", testing::EncodeTiff(Tiff(PHOTOMETRIC_MINISBLACK, 1, 8, 7))},
      {"grey-white-zero.tif", testing::EncodeTiff(Tiff(PHOTOMETRIC_MINISWHITE, 1, 8, 8))},
      {"grey1.tif", testing::EncodeTiff(Tiff(PHOTOMETRIC_MINISBLACK, 1, 1, 9))},
      {"grey4.tif", testing::EncodeTiff(Tiff(PHOTOMETRIC_MINISBLACK, 1, 4, 10))},
      {"grey16.tif", testing::EncodeTiff(Tiff(PHOTOMETRIC_MINISBLACK, 1, 16, 11))},
      {"grey-alpha.tif", testing::EncodeTiff(grey_alpha)},
      {"palette.tif", testing::EncodeTiff(palette)},
      {"palette4.tif", testing::EncodeTiff(palette4)},
      {"tiles.tif", testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.tile_side = 16; }))},
      {"tiles-rgba-lzw.tif", testing::EncodeTiff(With(rgba, [](TiffParts& p) {
         p.tile_side = 16;
         p.compression = COMPRESSION_LZW;
       }))},
      {"planes.tif", testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.separate_planes = true; }))},
      {"planes-tiles.tif", testing::EncodeTiff(With(rgba, [](TiffParts& p) {
         p.separate_planes = true;
         p.tile_side = 16;
       }))},
      {"two-pages.tif", testing::EncodeTiff(With(rgb, [](TiffParts& p) { p.second_page = true; }))},
  });
}

TEST(TiffDecoding, JpegCompressedMatchesPil) {
  TiffParts jpeg = Tiff(PHOTOMETRIC_YCBCR, 3, 8, 12);
  jpeg.compression = COMPRESSION_JPEG;
  // JPEG packs rows in blocks of 8, or 16 where colour is halved in height, so the 5 rows a strip
  // that Tiff sets would not do.
  jpeg.rows_per_strip = 16;
  // A steady ramp in place of the noise, stepping by 3 and wrapping at 256: sample 85 is 255 and
  // sample 86 is 2.
  for (std::size_t k = 0; k < jpeg.samples.size(); ++k) jpeg.samples[k] = static_cast<std::uint8_t>(k * 3);
  ExpectSameAsPil({{"jpeg.tif", testing::EncodeTiff(jpeg)}});
}

Bytes Cut(const Bytes& bytes, std::size_t keep) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
}

const Bytes kClaimingGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x49, 0x49, 0x2b, 0x00, 0xc8, 0xfa, 0x00, 0x40, 0x00,
                            0x00, 0x00, 0x31, 0x00, 0x2c, 0x3a, 0x00, 0x00, 0x00, 0x8b, 0x00, 0x56, 0x31, 0x00, 0x00};

TEST(GifTiffDecoding, BrokenUnreadableAndOversizedFilesAreRefused) {
  const Bytes gif = testing::EncodeGif(Screen(Frame(40, 30, 256, 20), 256, 21));
  GifParts no_frame = Screen(Frame(2, 2, 2, 22), 2, 23);
  no_frame.frames.clear();
  GifParts wide_gif = no_frame;
  wide_gif.width = 40000;
  wide_gif.frames = {Frame(1, 1, 2, 24)};
  TiffParts rgb = Tiff(PHOTOMETRIC_RGB, 3, 8, 25);
  rgb.compression = COMPRESSION_LZW;
  const Bytes tiff = testing::EncodeTiff(rgb);
  TiffParts lab = Tiff(PHOTOMETRIC_CIELAB, 3, 8, 26);
  TiffParts wide_tiff = Tiff(PHOTOMETRIC_MINISBLACK, 1, 1, 27);
  wide_tiff.width = 40000;
  wide_tiff.height = 1;
  // Tiff made its samples for 20 x 18 pixels; one row of 40000 bits needs 5000 bytes.
  wide_tiff.samples = Samples(wide_tiff, 28);
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<const char*> words;
  } const cases[] = {
      {"cut.gif", Cut(gif, gif.size() / 2), {"GIF picture is broken", "giflib: "}},
      {"header.gif", Cut(gif, 8), {"GIF picture is broken"}},
      {"empty.gif", testing::EncodeGif(no_frame), {"holds no picture"}},
      {"wide.gif", testing::EncodeGif(wide_gif), {"40000 x 2", "that texcube accepts"}},
      // Found by fuzzing: 30 bytes whose frame and screen asked for 710 MB.
      {"claimed.gif", kClaimingGif, {"first frame's 139 x 12630 pixels need at least 643 bytes, but only 0"}},
      {"cut.tif", Cut(tiff, tiff.size() - 200), {"TIFF picture is broken", "libtiff: "}},
      {"header.tif", Cut(tiff, 6), {"TIFF picture is broken"}},
      {"lab.tif", testing::EncodeTiff(lab), {"photometric interpretation 8", "does not read"}},
      {"wide.tif", testing::EncodeTiff(wide_tiff), {"40000 x 1", "that texcube accepts"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    // Reset for each case, so that the peak belongs to this file and not to an earlier one.
    test::ResetLargestAllocation();
    const std::string reason = testing::RefusalReason(dir, c.name, c.bytes);
    for (const char* word : c.words) EXPECT_NE(reason.find(word), std::string::npos) << c.name << ": " << reason;
    // No single allocation may reach 1 MiB, whatever size the file claims, so a refusal has to
    // come before memory is taken for the claimed pixels.
    EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 20) << c.name;
  }
}

}  // namespace
}  // namespace texcube
