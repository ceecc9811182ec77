#pragma once

#include <vector>

#include "image/texture_image.h"

namespace texcube {

// A picture of float values (channels a texel, laid out as texels), its
// texels showing them at exposure 0 as every picture of float values opens.
TextureImage FloatPicture(int width, int height, int channels, std::vector<float> values);

}  // namespace texcube
