#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/texture_image.h"

namespace texcube {

// Room for the float values of a width x height picture of channels (3 or
// 4) a pixel, zeroed. The size is checked against the texture limits, and
// the values with the texels that will show them against the decode
// budget, before anything is allocated.
std::vector<float> NewHdrValues(std::int64_t width, std::int64_t height, int channels,
                                const std::string& file);

// The texture image of a picture that keeps its float values: the texels
// show them at exposure 0.
TextureImage HdrTextureImage(int width, int height, int channels, std::vector<float> values,
                             std::string pixel_format);

}  // namespace texcube
