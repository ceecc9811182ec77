#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// A Radiance picture written by the tests' own writer: RGBE pixels in the
// order of the file's scanlines, each scanline run-length coded or flat.
struct RadianceParts {
  std::string magic = "#?RADIANCE";
  std::string header = "FORMAT=32-bit_rle_rgbe\n";  // lines before the blank one
  std::string resolution;                          // "-Y 5 +X 9"
  std::int64_t scanline_length = 0;
  std::vector<std::uint8_t> rgbe;  // 4 bytes a pixel, scanline after scanline
  bool run_length = true;  // where the length allows: 8 to 32767 pixels
};

std::vector<std::uint8_t> BuildRadiance(const RadianceParts& parts);

// One scanline's pixels (4 bytes each) in the run-length form: 2, 2, the
// length, then each channel in runs of repeats (3 or more alike) and
// literals.
std::vector<std::uint8_t> RunLengthScanline(const std::uint8_t* rgbe, std::size_t length);

// r, g, b as an RGBE pixel the way Radiance writes one: the largest of them
// scaled to a mantissa of 128 to 255, the others sharing its exponent.
void RgbeOf(float r, float g, float b, std::uint8_t* rgbe);

// The value of mantissa m under exponent e, worked out apart from the
// reader: (m + 0.5) * 2^(e - 136) in double, 0 for e = 0.
float RgbeValue(std::uint8_t m, std::uint8_t e);

}  // namespace texcube::testing
