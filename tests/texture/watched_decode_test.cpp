// A decode under a watch: each decoder reports its rows as it goes
// and stops half-way when told, with DecodeStopped rather than a failure of
// the file, its allocation too; a picture over the watch's budget is
// stopped before allocation.
#include "texture/decode_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "texture/image_limits.h"
#include "texture/picture_reader.h"
#include "tests/support/exr_files.h"
#include "tests/support/gif_tiff_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/radiance_builder.h"
#include "tests/support/tga_builder.h"

namespace texcube::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Side of every encoded picture here. The Radiance resolution string in Pictures spells out the
// same 256, so the two must change together.
constexpr int kSide = 256;

struct Encoded {
  const char* name;
  Bytes bytes;
};

// The caller passes RGB noise as if it were BGR. The swapped channels do not matter, because the
// tests look at width, progress and the stop, not at texel values.
Bytes Tga(const Bytes& bgr, bool run_length) {
  testing::TgaParts tga;
  tga.width = tga.height = kSide;
  tga.image_type = run_length ? 10 : 2;
  tga.pixels = run_length ? testing::TgaRlePackets(bgr, 3) : bgr;
  return testing::BuildTga(tga);
}

Bytes Gif(bool interlaced) {
  testing::GifFrame frame;
  frame.width = frame.height = kSide;
  frame.interlaced = interlaced;
  // One palette index per pixel, 65536 in all. The palette below has 256 entries of 3 bytes, so
  // whatever byte the noise holds, it points at a colour that exists.
  frame.indices = testing::Noise(std::size_t{kSide} * kSide, 8);
  testing::GifParts gif;
  gif.width = gif.height = kSide;
  gif.colours = testing::Noise(3 * 256, 9);
  gif.frames = {frame};
  return testing::EncodeGif(gif);
}

// Strips of 8 rows, all in one strip, converted samples (16 bits), tiles.
Bytes Tiff(const Bytes& rgb, std::uint32_t rows_per_strip, std::uint16_t bits = 8, std::uint32_t tile_side = 0) {
  testing::TiffParts tiff;
  tiff.width = tiff.height = kSide;
  tiff.bits = bits;
  // With 256 rows, 8 per strip makes 32 strips and kSide makes one; a tile_side of 64 makes 4 by 4
  // tiles.
  tiff.rows_per_strip = rows_per_strip;
  tiff.tile_side = tile_side;
  tiff.compression = 8;  // Deflate
  // Three 16-bit samples take 6 bytes a pixel, 393216 bytes in all, twice what rgb holds, so this
  // case needs noise of its own.
  tiff.samples = bits == 8 ? rgb : testing::Noise(6 * kSide * kSide, 10);
  return testing::EncodeTiff(tiff);
}

// The plain PNG must stay first: the budget test takes element 0 and works out its budget for
// three 8-bit channels.
std::vector<Encoded> Pictures() {
  const Bytes rgb = testing::Noise(3 * kSide * kSide, 7);
  testing::JpegOptions progressive;
  progressive.progressive = true;
  testing::PngExtras interlaced;
  interlaced.interlaced = true;
  const testing::PngParts png{kSide, kSide, 8, 2, rgb, {}};
  testing::RadianceParts radiance;
  radiance.resolution = "-Y 256 +X 256";
  radiance.scanline_length = kSide;
  radiance.rgbe = testing::Noise(4 * kSide * kSide, 8);
  testing::ExrParts exr;
  exr.width = exr.height = kSide;
  exr.channels = {{"R"}, {"G"}, {"B"}};
  exr.values.assign(rgb.begin(), rgb.end());
  return {
      {"png", testing::EncodePng(png)},
      {"interlaced png", testing::EncodePng(png, interlaced)},
      {"jpeg", testing::EncodeJpeg(kSide, kSide, 3, rgb)},
      {"progressive jpeg", testing::EncodeJpeg(kSide, kSide, 3, rgb, progressive)},
      {"lossless webp", testing::EncodeWebp(kSide, kSide, 3, rgb, true)},
      {"lossy webp", testing::EncodeWebp(kSide, kSide, 3, rgb, false)},
      {"tga", Tga(rgb, false)},
      {"run-length tga", Tga(rgb, true)},
      {"gif", Gif(false)},
      {"interlaced gif", Gif(true)},
      {"tiff", Tiff(rgb, 8)},
      {"tiff in one strip", Tiff(rgb, kSide)},
      {"16-bit tiff", Tiff(rgb, 8, 16)},
      {"tiled tiff", Tiff(rgb, 0, 8, 64)},
      {"radiance", testing::BuildRadiance(radiance)},
      {"openexr", testing::WriteExr(exr)},
  };
}

TEST(WatchedDecode, EachDecoderReportsItsRowsAndStopsWhenTold) {
  for (const Encoded& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    const Bytes& b = picture.bytes;
    std::atomic<bool> stop{false};
    // Starts below any real percentage, so a decoder that never reports fails the check for 90.
    std::atomic<int> percent{-1};
    {
      // The budget of 0 sets no limit, as this decode has to succeed. The inner scope ends this
      // watch before the next one is made.
      const WatchedDecodes watched({&stop, &percent, 0});
      const TextureImage image = DecodePicture(b.data(), b.size(), picture.name);
      EXPECT_EQ(image.width, kSide);
    }
    EXPECT_GE(percent.load(), 90) << "the rows were reported to the end";
    // The flag is up before the second decode begins, so the first point that asks the watch may
    // throw, be it the allocation or a row.
    stop = true;
    const WatchedDecodes watched({&stop, &percent, 0});
    EXPECT_THROW(DecodePicture(b.data(), b.size(), picture.name), DecodeStopped);
  }
}

// Before a single row: the texels' allocation itself asks the watch.
TEST(WatchedDecode, AStopEndsThePicturesAllocation) {
  std::atomic<bool> stop{true};
  const WatchedDecodes watched({&stop, nullptr, 0});
  EXPECT_THROW(NewTextureImage(4096, 4096, 3, "big"), DecodeStopped);
}

TEST(WatchedDecode, APictureOverTheBudgetIsStoppedAndWithoutAWatchNothingChanges) {
  const Bytes png = Pictures()[0].bytes;
  {
    // The texels take 3 * 256 * 256 = 196608 bytes, so this budget is one byte short. With no stop
    // flag, the budget is the only reason to throw.
    const WatchedDecodes watched({nullptr, nullptr, 3 * kSide * kSide - 1});
    EXPECT_THROW(DecodePicture(png.data(), png.size(), "png"), DecodeStopped);
  }
  EXPECT_EQ(DecodePicture(png.data(), png.size(), "png").width, kSide) << "the watch is gone";
}

}  // namespace
}  // namespace texcube::test
