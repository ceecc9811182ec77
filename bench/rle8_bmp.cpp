/*
 * Writes the RLE8 stream row by row from a fixed-seed generator whose unsigned wraparound is well
 * defined, then wraps it with a 256-entry palette.
 */
#include "rle8_bmp.h"

#include <algorithm>

#include "tests/support/bmp_builder.h"

namespace texcube::bench {

std::vector<std::uint8_t> Rle8Bmp(int side) {
  std::vector<std::uint8_t> stream;
  std::uint32_t seed = 12345;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side;) {
      seed = seed * 1103515245u + 12345u;
      if (x % 1024 == 512) {
        // A zero and a count of 3 or more start literal pixels; 200 is even, so no padding byte
        // follows.
        stream.insert(stream.end(), {0, 200});
        for (int k = 0; k < 200; ++k) stream.push_back(static_cast<std::uint8_t>(seed >> (k % 24)));
        x += 200;
        continue;
      }
      // Clipped at the row's end: with side 4096 and x 4090, at most 6.
      const int run = std::min<int>(1 + static_cast<int>((seed >> 16) % 64), side - x);
      stream.insert(stream.end(), {static_cast<std::uint8_t>(run), static_cast<std::uint8_t>(seed >> 8)});
      x += run;
    }
    stream.insert(stream.end(), {0, 0});
  }
  stream.insert(stream.end(), {0, 1});

  testing::BmpParts parts;
  parts.width = side;
  parts.height = side;
  parts.bits = 8;
  parts.compression = 1;
  for (std::uint32_t i = 0; i < 256; ++i) parts.palette.push_back((i * 0x9E3779B1u) & 0xFFFFFF);
  parts.pixels = std::move(stream);
  return testing::BuildBmp(parts);
}

}  // namespace texcube::bench
