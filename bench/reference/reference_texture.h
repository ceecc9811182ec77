#pragma once

#include <string>

#include "image/texture_image.h"

namespace texcube::reference {

// The texture image of a file, decoded by the viewer's own texture library so
// that start-up is compared on the window and GL side only. Throws
// TextureError when the file cannot be used.
TextureImage LoadReferenceTexture(const std::string& path);

}  // namespace texcube::reference
