#pragma once

#include <string>

#include "core/screenshot/screenshot_name.h"
#include "image/texture_image.h"

namespace texcube {

// Saves frame as a PNG in folder under the first screenshot name of t that
// nothing has, and returns that path. The PNG is made once; each name is
// then taken only if free at that instant, so viewers saving into one
// folder in the same second get a file each. Throws WriteError, or
// std::runtime_error when every name of that second is taken.
std::string SaveScreenshotFile(const TextureImage& frame, const std::string& folder,
                               const Timestamp& t);

}  // namespace texcube
