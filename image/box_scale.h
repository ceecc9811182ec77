#pragma once

#include <cstdint>
#include <vector>

namespace texcube {

// texels (channels * width * height bytes, rows without padding) made smaller, to
// to_width x to_height (each at most the size it comes from): every pixel
// the rounded mean of the whole source pixels its box covers, source column
// x going to x * to_width / width (rows likewise). One pass over the source
// and nothing allocated but the result and one row of sums, so a picture
// over the GL's limit costs little more than the scaled copy.
std::vector<std::uint8_t> BoxScaled(const std::uint8_t* texels, int width, int height, int to_width,
                                    int to_height, int channels = 3);

}  // namespace texcube
