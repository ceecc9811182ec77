#pragma once

#include "image/texture_image.h"

namespace texcube {

// The RGB texture image of image: its alpha dropped (not blended with any
// background), or image itself when it has none.
TextureImage WithoutAlpha(TextureImage image);

}  // namespace texcube
