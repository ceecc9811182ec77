#pragma once

#include <cstdint>
#include <vector>

namespace texcube::testing {

// Small GIF and TIFF files made with the system's giflib and libtiff
// encoders, for the tests of the decoders that read them.

// A GIF: a logical screen with an optional global colour table, then one or
// two frames. Colour tables are R, G, B triples, a power of two of them.
struct GifFrame {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  bool interlaced = false;
  int transparent = -1;                 // the graphic control extension's index, -1 for none
  std::vector<std::uint8_t> colours;    // a local table when not empty
  std::vector<std::uint8_t> indices;    // width x height, top row first, as displayed
};

struct GifParts {
  int width = 1;
  int height = 1;
  int background = 0;
  std::vector<std::uint8_t> colours;  // the global table when not empty
  std::vector<GifFrame> frames;
};

std::vector<std::uint8_t> EncodeGif(const GifParts& parts);

// A TIFF of one page (or two, the second of other colours), its tags as
// given. samples: top row first, pixel after pixel (16-bit ones in the
// machine's order, rows of fewer than 8 bits each starting on a byte); the
// encoder splits them into planes for separate_planes.
struct TiffParts {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint16_t bits = 8;
  std::uint16_t samples_per_pixel = 3;
  std::uint16_t photometric = 2;  // RGB
  std::uint16_t compression = 1;  // none
  std::uint16_t extra_sample = 0;  // the kind of the one extra sample, when samples_per_pixel says there is one
  bool separate_planes = false;
  std::uint32_t rows_per_strip = 0;  // libtiff's default when 0
  std::uint32_t tile_side = 0;       // tiles of this side (a multiple of 16) instead of strips
  std::vector<std::uint16_t> colour_map;  // R entries, then G, then B, for a palette
  std::vector<std::uint8_t> samples;
  bool second_page = false;
};

std::vector<std::uint8_t> EncodeTiff(const TiffParts& parts);

}  // namespace texcube::testing
