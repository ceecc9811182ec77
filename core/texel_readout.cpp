#include "core/texel_readout.h"

#include <cstdio>

namespace texcube {

std::string TexelLine(const char* face, int x, int y, const std::array<std::uint8_t, 4>& rgba) {
  char line[96];
  std::snprintf(line, sizeof line, "face=%s x=%d y=%d rgba=%d,%d,%d,%d #%02x%02x%02x%02x", face, x,
                y, rgba[0], rgba[1], rgba[2], rgba[3], rgba[0], rgba[1], rgba[2], rgba[3]);
  return line;
}

}  // namespace texcube
