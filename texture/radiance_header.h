#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::radiance {

// A Radiance picture: a first line "#?RADIANCE" (or "#?RGBE"), header lines
// of VARIABLE=value up to a blank line, then the resolution line, say
// "-Y 480 +X 640": the scanlines run along the first axis (here 480 of
// them from the top, Y grows upwards) and the pixels of each along the
// second (640 from the left). Either axis may come first and either sign
// go with it: eight orientations, four of them with columns for scanlines.

// Where the pixels go in the texture image (bottom row first): scanline s's
// pixel i is pixel first + s * scan_step + i * pixel_step of the image.
struct Layout {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t scanlines = 0;
  std::int64_t scanline_length = 0;
  std::int64_t first = 0;
  std::int64_t scan_step = 0;
  std::int64_t pixel_step = 0;
};

struct Header {
  Layout layout;
  std::size_t pixel_offset = 0;  // the first byte after the resolution line
};

// True when data starts with one of the two first lines.
bool HasMagic(const std::uint8_t* data, std::size_t size);

// The header and resolution line, refused with a TextureError naming file
// when they are cut short, when FORMAT is not 32-bit_rle_rgbe (CIE XYZ
// pixels are refused, not converted) or the resolution line is not one of
// the eight forms. The sizes are not checked against any limit here.
Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube::radiance
