#pragma once

#include <cstdint>
#include <vector>

namespace texcube::bench {

// An 8-bit RLE BMP of side x side pixels: flat runs of 1 to 64 pixels and a
// 200-pixel absolute block in every 1024, each row closed by an end-of-line.
// The same stream every time, so the decoder and the loader time one input.
std::vector<std::uint8_t> Rle8Bmp(int side);

}  // namespace texcube::bench
