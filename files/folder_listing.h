#pragma once

#include <string>
#include <vector>

namespace texcube {

// The folder that holds the file at path ("." for a bare name).
std::string FolderOf(const std::string& path);
// The file name at the end of path.
std::string NameOf(const std::string& path);
// The file called name in the folder of path, spelled as path spells its
// folder (a bare name stays bare).
std::string SiblingPath(const std::string& path, const std::string& name);

// path made absolute against the working folder, with "." and ".." taken
// out lexically; path itself when the working folder cannot be read.
std::string AbsolutePath(const std::string& path);
// The working folder, or "" when it cannot be read.
std::string WorkingFolder();

// The names of the entries of folder that are files or links to files, in
// no particular order. Read each time it is asked for: the folder changes
// while the viewer runs. Throws FileError(folder, reason) when the folder
// cannot be read.
std::vector<std::string> ListFolder(const std::string& folder);

}  // namespace texcube
