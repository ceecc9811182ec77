#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace texcube {

// The 8-bit texels that show float values (HDR pictures) at an exposure of
// whole stops: each colour value times 2^exposure, through the sRGB curve,
// clamped to 0..1 and rounded to the nearest of 0..255; a fourth channel
// (alpha) is not exposed nor curved, only clamped and rounded. NaN shows as
// 0. Spread over all cores.
std::vector<std::uint8_t> ToneMapped(const std::vector<float>& values, int channels, int exposure);

// The same into texels already of the values' size, for a change of exposure.
void ToneMap(const std::vector<float>& values, int channels, int exposure,
             std::vector<std::uint8_t>& texels);

// The same for count values (whole texels) into the texels at texels, on
// the calling thread alone: for a decoder that shows its rows as they come.
void ToneMapRun(const float* values, std::size_t count, int channels, int exposure,
                std::uint8_t* texels);

}  // namespace texcube
