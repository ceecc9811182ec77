#pragma once

#include <string>

#include "texture/picture_view.h"
#include "texture/texture_image.h"

namespace texcube {

// The texture image of a decoded picture: bottom row first, red, green, blue,
// alpha dropped and gray spread to all three channels. The same bytes a
// pixel-by-pixel read of the picture (top-down, colour as 0x00BBGGRR) would
// give, converted a whole row at a time. Throws TextureError naming file when
// the view is not a usable picture (size over the limits, an unknown channel
// count, rows shorter than their pixels).
TextureImage PictureToTexture(const PictureView& picture, const std::string& file);

}  // namespace texcube
