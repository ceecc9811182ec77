#pragma once

#include <cstddef>
#include <string>

namespace texcube {

// An output file that appears complete or not at all: the bytes go to a
// temporary file beside it (path.tmp-XXXXXX), which Commit() renames over
// path. Destroying it uncommitted removes the temporary file. Errors throw
// TextureError naming path.
class AtomicOutputFile {
 public:
  explicit AtomicOutputFile(const std::string& path);
  ~AtomicOutputFile();
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  void Write(const void* data, std::size_t size);
  void Commit();

 private:
  [[noreturn]] void Fail(const std::string& what, int error);

  std::string path_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace texcube
