/*
 * Builds Radiance pictures in memory for the tests. BuildRadiance writes the text header, then
 * goes through the pixels one scanline at a time and either copies the bytes or passes them to
 * RunLengthScanline, which codes the four channels one after another. RgbeOf and RgbeValue turn
 * floats into RGBE pixels and back; they share no state with the writer.
 */
#include "tests/support/radiance_builder.h"

#include <algorithm>
#include <cmath>

namespace texcube::testing {
namespace {

// A count byte above 128 announces a repeat, one of 128 or less that many literals. Repeats stop
// at 127 so that 128 + run fits a byte: five alike give 133 and the value, 130 alike give 255 and
// then 131.
void AppendChannel(const std::uint8_t* rgbe, std::size_t length, std::size_t c,
                   std::vector<std::uint8_t>& out) {
  const auto at = [&](std::size_t x) { return rgbe[4 * x + c]; };
  std::size_t x = 0;
  while (x < length) {
    std::size_t run = 1;
    while (x + run < length && run < 127 && at(x + run) == at(x)) ++run;
    if (run >= 3) {
      out.push_back(static_cast<std::uint8_t>(128 + run));
      out.push_back(at(x));
      x += run;
      continue;
    }
    // Literals up to the next run of three, 128 at most.
    std::size_t count = 0;
    while (x + count < length && count < 128 &&
           !(x + count + 2 < length && at(x + count) == at(x + count + 1) &&
             at(x + count) == at(x + count + 2))) {
      ++count;
    }
    if (count == 0) count = 1;
    out.push_back(static_cast<std::uint8_t>(count));
    for (std::size_t k = 0; k < count; ++k) out.push_back(at(x + k));
    x += count;
  }
}

}  // namespace

std::vector<std::uint8_t> RunLengthScanline(const std::uint8_t* rgbe, std::size_t length) {
  // The length goes high byte first: 300 is written as 1, 44.
  std::vector<std::uint8_t> out = {2, 2, static_cast<std::uint8_t>(length >> 8),
                                   static_cast<std::uint8_t>(length & 0xFF)};
  for (std::size_t c = 0; c < 4; ++c) AppendChannel(rgbe, length, c, out);
  return out;
}

std::vector<std::uint8_t> BuildRadiance(const RadianceParts& p) {
  const std::string text = p.magic + "\n" + p.header + "\n" + p.resolution + "\n";
  std::vector<std::uint8_t> out(text.begin(), text.end());
  const auto length = static_cast<std::size_t>(p.scanline_length);
  // Only whole scanlines are written, and a length of 0 writes none instead of looping forever.
  for (std::size_t at = 0; at + 4 * length <= p.rgbe.size() && length > 0; at += 4 * length) {
    // Scanlines too short or too long for the length's two bytes are flat.
    if (p.run_length && length >= 8 && length < 32768) {
      const std::vector<std::uint8_t> line = RunLengthScanline(&p.rgbe[at], length);
      out.insert(out.end(), line.begin(), line.end());
    } else {
      out.insert(out.end(), &p.rgbe[at], &p.rgbe[at] + 4 * length);
    }
  }
  return out;
}

void RgbeOf(float r, float g, float b, std::uint8_t* rgbe) {
  const float largest = std::max({r, g, b});
  // Written as a negation so that a NaN largest gives a black pixel too.
  if (!(largest > 1e-32f)) {
    rgbe[0] = rgbe[1] = rgbe[2] = rgbe[3] = 0;
    return;
  }
  int e = 0;
  // The scale equals 256 / 2^e. For a largest of 1, frexp gives 0.5 and e = 1, so the scale is 128
  // and the pixel's bytes are 128 and 129.
  const float scale = std::frexp(largest, &e) * 256.0f / largest;
  rgbe[0] = static_cast<std::uint8_t>(std::max(0.0f, r * scale));
  rgbe[1] = static_cast<std::uint8_t>(std::max(0.0f, g * scale));
  rgbe[2] = static_cast<std::uint8_t>(std::max(0.0f, b * scale));
  rgbe[3] = static_cast<std::uint8_t>(e + 128);
}

float RgbeValue(std::uint8_t m, std::uint8_t e) {
  if (e == 0) return 0.0f;
  return static_cast<float>(std::ldexp(m + 0.5, e - 136));
}

}  // namespace texcube::testing
