#pragma once

#include <string>
#include <vector>

namespace texcube {

// Watches the files on the cube for rewrites. Once one has had no change for
// a short quiet period, the shell sends Action::FileChanged with its path. A
// new call replaces the files watched.
class FileWatch {
 public:
  virtual ~FileWatch() = default;
  virtual void Watch(const std::vector<std::string>& paths) = 0;
};

}  // namespace texcube
