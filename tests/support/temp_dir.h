#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// A fresh directory for one test's files, removed with everything in it when
// the test ends. Tests run in parallel, so each gets its own.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The full path of name inside the directory.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes to name inside the directory and returns its full path.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

 private:
  std::string path_;
};

}  // namespace texcube::testing
