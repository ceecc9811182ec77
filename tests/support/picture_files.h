#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texcube::testing {

// Small PNG, JPEG and WebP files made in memory with the system's zlib,
// libjpeg and libwebp encoders, for tests and benchmarks of the picture
// decoders.

// color_type as in the PNG header: 0 gray, 2 RGB, 3 palette, 4 gray and
// alpha, 6 RGBA. rows: top-down, bit_depth bits a sample, each row starting
// on a whole byte, without the filter byte PNG adds.
struct PngParts {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint8_t bit_depth = 8;
  std::uint8_t color_type = 2;
  std::vector<std::uint8_t> rows;
  std::vector<std::uint8_t> palette;  // R, G, B triples for color_type 3
};

// The bytes of one row of PngParts::rows.
std::size_t PngRowBytes(std::uint32_t width, std::uint8_t color_type, std::uint8_t bit_depth);

// Reproducible noise, so that every sample value and bit position occurs.
std::vector<std::uint8_t> Noise(std::size_t count, std::uint32_t seed);

// A 9 x 7 picture (odd sizes leave partial Adam7 blocks) of noise in every
// sample; a palette as long as the depth allows, so every index is valid.
PngParts NoisePng(std::uint8_t color_type, std::uint8_t depth, std::uint32_t seed);

// What most test pictures leave out.
struct PngExtras {
  bool interlaced = false;          // Adam7
  std::vector<std::uint8_t> trns;   // tRNS chunk data, written when not empty
  std::uint32_t gamma = 0;          // gAMA chunk (gamma x 100000) when not 0
  bool paeth = false;               // every row Paeth-filtered, as encoders do for photos
};

// Every row of every pass uses filter 0 (none), so the file is the rows
// deflated as they are, unless extras asks for Paeth.
std::vector<std::uint8_t> EncodePng(const PngParts& parts, const PngExtras& extras = {});

// png with the size in its IHDR chunk replaced (and the chunk's CRC made to
// fit): a file that claims another size than its data holds.
std::vector<std::uint8_t> RestatePngSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                         std::uint32_t height);

struct JpegOptions {
  int quality = 100;
  bool full_chroma = false;  // 4:4:4 instead of libjpeg's default 4:2:0
  bool progressive = false;
};

// A JPEG of width x height: components 1 (gray), 3 (RGB) or 4 (CMYK, stored
// as Adobe writes it), pixels top-down.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int components,
                                     const std::vector<std::uint8_t>& pixels,
                                     const JpegOptions& options = {});

// A still WebP of width x height: channels 3 (RGB) or 4 (RGBA), pixels
// top-down; lossless, or lossy at quality 90.
std::vector<std::uint8_t> EncodeWebp(int width, int height, int channels,
                                     const std::vector<std::uint8_t>& pixels, bool lossless);

}  // namespace texcube::testing
