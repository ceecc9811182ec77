#pragma once

#include <string>

namespace texcube {

// Whether a file name ends in an extension of one of the format table's
// formats, in any case. Used to choose which files of a folder to step
// through; opening a file never depends on it.
bool HasPictureExtension(const std::string& name);

}  // namespace texcube
