#pragma once

#include <string>

namespace texcube {

// Whether a file name ends in the extension of a picture the viewer reads
// (.bmp, .rle, .qvx, .png, .jpg, .jpeg, in any case). Used to choose which
// files of a folder to step through; opening a file never depends on it.
bool HasPictureExtension(const std::string& name);

}  // namespace texcube
