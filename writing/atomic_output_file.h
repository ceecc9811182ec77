#pragma once

#include <cstddef>
#include <string>

namespace texcube {

// An output file that appears complete or not at all: the bytes go to a
// temporary file beside it (path.tmp-XXXXXX), which Commit() renames over
// path. Destroying it uncommitted removes the temporary file. Errors throw
// WriteError naming path.
class AtomicOutputFile {
 public:
  explicit AtomicOutputFile(const std::string& path);
  ~AtomicOutputFile();
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  void Write(const void* data, std::size_t size);
  void Commit();

  // For a writer that opens the file by its name: it must write there, and
  // leave it to Commit() to rename.
  const std::string& temporary_path() const { return temporary_; }

  // Throws WriteError(path, reason): for a writer that failed.
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  [[noreturn]] void Fail(const std::string& what, int error) const;

  std::string path_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace texcube
