#pragma once

#include <GL/gl.h>

#include <vector>

namespace texcube {

// Level 0 of the texture bound to GL_TEXTURE_2D as the GL decodes it, RGB
// floats, bottom row first: rows stored top first are turned over.
std::vector<float> ReadBackFloats(int width, int height, bool first_row_on_top);

// Float values shown at an exposure (image/tone_map.h) into level 0 of the
// texture bound to GL_TEXTURE_2D, which already holds a picture of their
// size: in place when it fits the GL, else through UploadTextureImage's
// fitting. False when the GL reports an error.
bool UploadExposed(const std::vector<float>& values, int width, int height, int channels,
                   int exposure, GLint max_side);

}  // namespace texcube
