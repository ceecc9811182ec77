#pragma once

#include <string>
#include <vector>

namespace texcube {

// Whether a file name ends in an extension of one of the format table's
// formats, in any case. Used to choose which files of a folder to step
// through; opening a file never depends on it.
bool HasPictureExtension(const std::string& name);

// The names of the files in folder that HasPictureExtension accepts, in no
// particular order. Throws FileError when the folder cannot be read.
std::vector<std::string> PictureNamesIn(const std::string& folder);

}  // namespace texcube
