/*
 * Generates the test pictures and encodes them into each file format on the first call of Inputs,
 * which then keeps returning the same paths. Two RGB fields, one of ramps and one of smooth waves,
 * are computed top row first and feed most of the files; the flat PNG and the RLE bitmap are made
 * without them. The BMP and QVX writers get the rows flipped, and the two HDR files share one set
 * of float values derived from the smooth field. The noise starts from a fixed seed, so each run
 * produces the same fields.
 */
#include "load_inputs.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "rle8_bmp.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/gif_tiff_files.h"
#include "tests/support/exr_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/qvx_builder.h"
#include "tests/support/radiance_builder.h"
#include "tests/support/temp_dir.h"

namespace texcube::bench {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kRowBytes = 3 * std::size_t{kSide};

// A photo-like colour at (x, y): gradients plus a little noise, so that PNG
// compresses it the way it compresses real pictures.
void Colour(int x, int y, std::uint32_t& noise, std::uint8_t* rgb) {
  // A linear congruential step modulo 2^32. The noise comes from the top three bits, 0 to 7,
  // because the low bits of such a generator repeat after short periods.
  noise = noise * 1664525u + 1013904223u;
  const int n = static_cast<int>(noise >> 29);
  // The sum may pass 255 and wraps in the cast: at x = 4095 with n = 3, 258 becomes 2. Near the
  // right edge this gives sharp jumps between neighbouring pixels.
  rgb[0] = static_cast<std::uint8_t>((x >> 4) + n);
  rgb[1] = static_cast<std::uint8_t>((y >> 4) + n);
  rgb[2] = static_cast<std::uint8_t>(((x + y) >> 5) + n);
}

// Calls colour once a pixel in row order. The noise state is carried from pixel to pixel, so
// another visiting order would give a different picture.
template <typename ColourAt>
Bytes TopDownRgb(ColourAt colour) {
  Bytes rgb(kRowBytes * kSide);
  std::uint32_t noise = 1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) colour(x, y, noise, &rgb[y * kRowBytes + 3 * std::size_t(x)]);
  }
  return rgb;
}

std::string WritePng(const testing::TempDir& dir, const std::string& name, const Bytes& rgb, bool paeth) {
  testing::PngExtras extras;
  extras.paeth = paeth;
  return dir.Write(name, testing::EncodePng({kSide, kSide, 8, 2, rgb, {}}, extras));
}

std::string WriteJpeg(const testing::TempDir& dir, const std::string& name, const Bytes& rgb, bool full_chroma) {
  testing::JpegOptions options;
  options.quality = 90;
  options.full_chroma = full_chroma;
  return dir.Write(name, testing::EncodeJpeg(kSide, kSide, 3, rgb, options));
}

// Reverses the order of the rows and leaves each row's bytes alone. It expects exactly kSide rows
// of kRowBytes.
Bytes BottomUp(const Bytes& top_down) {
  Bytes out;
  out.reserve(top_down.size());
  for (int y = kSide - 1; y >= 0; --y) {
    out.insert(out.end(), &top_down[y * kRowBytes], &top_down[y * kRowBytes] + kRowBytes);
  }
  return out;
}

Bytes Bmp24(const Bytes& top_down) {
  testing::BmpParts parts;
  parts.width = kSide;
  parts.height = kSide;
  // BMP rows run from the bottom up when the height is positive.
  parts.pixels = BottomUp(top_down);
  // A row of 3 * 4096 bytes needs no padding; BMP stores B, G, R.
  for (std::size_t i = 0; i < parts.pixels.size(); i += 3) std::swap(parts.pixels[i], parts.pixels[i + 2]);
  return testing::BuildBmp(parts);
}

// Red and green in 3 bits, blue in 2: a palette of 256 that a photo-like
// field steps through in bands, as a GIF made from a photo does.
std::string WriteGif(const testing::TempDir& dir, const Bytes& rgb) {
  testing::GifParts parts;
  parts.width = parts.height = kSide;
  for (int k = 0; k < 256; ++k) {
    // Entry k holds red in its top three bits, green in the next three and blue in the last two,
    // each stretched to 0 to 255. Entry 204 is 6, 3, 0 and becomes the colour 218, 109, 0.
    parts.colours.insert(parts.colours.end(), {static_cast<std::uint8_t>((k >> 5) * 255 / 7),
                                               static_cast<std::uint8_t>((k >> 2 & 7) * 255 / 7),
                                               static_cast<std::uint8_t>((k & 3) * 255 / 3)});
  }
  testing::GifFrame frame;
  frame.width = frame.height = kSide;
  frame.indices.resize(std::size_t{kSide} * kSide);
  for (std::size_t k = 0; k < frame.indices.size(); ++k) {
    const std::uint8_t* c = &rgb[3 * k];
    // Packs the colour the way the palette above is laid out, so the index needs no search: 200,
    // 100, 50 gives 6, 3, 0 and so 192 + 12 + 0 = 204. Changing the bit split here means changing
    // the palette too.
    frame.indices[k] = static_cast<std::uint8_t>((c[0] >> 5) << 5 | (c[1] >> 5) << 2 | c[2] >> 6);
  }
  parts.frames.push_back(std::move(frame));
  return dir.Write("photo.gif", testing::EncodeGif(parts));
}

// Strips of 8 rows (96 KiB), in the range writers choose, unless told.
std::string WriteTiff(const testing::TempDir& dir, const std::string& name, const Bytes& rgb,
                      std::uint16_t compression, std::uint32_t rows_per_strip = 8) {
  testing::TiffParts parts;
  parts.width = parts.height = kSide;
  parts.compression = compression;
  parts.rows_per_strip = rows_per_strip;
  parts.samples = rgb;
  return dir.Write(name, testing::EncodeTiff(parts));
}

// The photo-like picture as float values over 8 stops, brighter to the
// right, the top row first: what a camera's bracketed exposures give.
std::vector<float> HdrValues(const Bytes& photo) {
  std::vector<float> values(photo.size());
  for (std::size_t i = 0; i < photo.size(); ++i) {
    // Three samples make a pixel, so i / 3 is the pixel number and its remainder by kSide the
    // column.
    const auto x = static_cast<int>(i / 3 % kSide);
    const float linear = static_cast<float>(photo[i]) / 255.0f;
    // Squaring roughly undoes a display gamma. The factor doubles every 512 columns: 1/16 at x =
    // 0, 1 at x = 2048 and almost 16 at the right edge.
    values[i] = linear * linear * std::exp2(static_cast<float>(x) / 512.0f - 4.0f);
  }
  return values;
}

Bytes Radiance(const std::vector<float>& values) {
  testing::RadianceParts parts;
  // In Radiance's notation, -Y first and then +X means rows from the top down, each from left to
  // right, which is the order of values.
  parts.resolution = "-Y " + std::to_string(kSide) + " +X " + std::to_string(kSide);
  parts.scanline_length = kSide;
  // Three floats a pixel become four bytes: a mantissa for each colour and one shared exponent.
  parts.rgbe.resize(values.size() / 3 * 4);
  for (std::size_t p = 0; p < values.size() / 3; ++p) {
    testing::RgbeOf(values[3 * p], values[3 * p + 1], values[3 * p + 2], &parts.rgbe[4 * p]);
  }
  return testing::BuildRadiance(parts);
}

Bytes Exr(std::vector<float> values) {
  testing::ExrParts parts;
  parts.width = parts.height = kSide;
  parts.channels = {{"R"}, {"G"}, {"B"}};
  parts.values = std::move(values);
  return testing::WriteExr(parts);
}

}  // namespace

// The two top bits less 1 make the noise -1 to 2. The waves keep red within 37 to 220, green
// within 47 to 210 and blue within 49 to 192, so unlike Colour the casts never wrap. Larger
// amplitudes could break that.
void PhotoColour(int x, int y, std::uint32_t& noise, std::uint8_t* rgb) {
  noise = noise * 1664525u + 1013904223u;
  const int n = static_cast<int>(noise >> 30) - 1;
  rgb[0] = static_cast<std::uint8_t>(128 + 90 * std::sin(x / 410.0) * std::cos(y / 530.0) + n);
  rgb[1] = static_cast<std::uint8_t>(128 + 80 * std::sin((x + y) / 700.0) + n);
  rgb[2] = static_cast<std::uint8_t>(120 + 70 * std::cos(x / 900.0 - y / 350.0) + n);
}

const LoadInputs& Inputs() {
  // The directory must be constructed before the initialiser below writes into it. Being static,
  // it lasts until exit, and the returned paths depend on that.
  static const testing::TempDir dir;
  static const LoadInputs inputs = [] {
    const Bytes rgb = TopDownRgb(Colour);
    const Bytes photo = TopDownRgb(PhotoColour);
    LoadInputs in;
    in.bmp24 = dir.Write("bmp24.bmp", Bmp24(rgb));
    in.rle8 = dir.Write("rle8.bmp", Rle8Bmp(kSide));
    in.png_photo = WritePng(dir, "photo.png", photo, true);
    in.png_noise = WritePng(dir, "noise.png", rgb, false);
    in.png_flat = WritePng(dir, "flat.png", Bytes(rgb.size(), 0x80), false);
    in.jpeg444 = WriteJpeg(dir, "photo444.jpg", photo, true);
    in.jpeg420 = WriteJpeg(dir, "photo420.jpg", photo, false);
    in.webp = dir.Write("photo.webp", testing::EncodeWebp(kSide, kSide, 3, photo, false));
    in.qvx = dir.Write("texture.qvx", testing::BuildQvx(kSide, kSide, BottomUp(rgb)));
    in.gif = WriteGif(dir, photo);
    in.tiff_deflate = WriteTiff(dir, "photo-deflate.tif", photo, 8);  // COMPRESSION_ADOBE_DEFLATE
    in.tiff_raw = WriteTiff(dir, "photo.tif", photo, 1);              // COMPRESSION_NONE
    // With kSide rows a strip, the whole picture, 48 MiB once decoded, forms a single strip.
    in.tiff_one_strip = WriteTiff(dir, "photo-one-strip.tif", photo, 8, kSide);
    const std::vector<float> hdr = HdrValues(photo);
    in.hdr = dir.Write("photo.hdr", Radiance(hdr));
    in.exr = dir.Write("photo.exr", Exr(hdr));
    return in;
  }();
  return inputs;
}

}  // namespace texcube::bench
