#include "core/texel_readout.h"

#include <cstdio>

namespace texcube {

std::string TexelLine(const char* face, int x, int y, const std::array<std::uint8_t, 4>& rgba) {
  char line[96];
  std::snprintf(line, sizeof line, "face=%s x=%d y=%d rgba=%d,%d,%d,%d #%02x%02x%02x%02x", face, x,
                y, rgba[0], rgba[1], rgba[2], rgba[3], rgba[0], rgba[1], rgba[2], rgba[3]);
  return line;
}

// Four significant digits tell apart values a stop or a few percent apart;
// %g keeps 1 as "1" and a huge value short.
std::string ReadoutLine(const char* face, int x, int y, const TexelValue& value) {
  if (value.float_channels == 0) return TexelLine(face, x, y, value.rgba);
  const std::array<float, 4>& f = value.floats;
  const std::array<std::uint8_t, 4>& b = value.rgba;
  char line[192];
  if (value.float_channels == 4) {
    std::snprintf(line, sizeof line, "face=%s x=%d y=%d rgba=%.4g,%.4g,%.4g,%.4g #%02x%02x%02x%02x",
                  face, x, y, f[0], f[1], f[2], f[3], b[0], b[1], b[2], b[3]);
  } else {
    std::snprintf(line, sizeof line, "face=%s x=%d y=%d rgb=%.4g,%.4g,%.4g #%02x%02x%02x", face, x,
                  y, f[0], f[1], f[2], b[0], b[1], b[2]);
  }
  return line;
}

}  // namespace texcube
