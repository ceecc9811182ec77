#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace texcube {

// The bytes of a file before they have its name: a new file
// beside.tmp-XXXXXX, made 0666 less the umask. Its owner closes it, gives it
// its name (rename or link) and, when the temporary name has gone with the
// rename, calls Release(); otherwise destroying it removes the temporary
// name. Errors throw WriteError naming the name given, not the temporary one.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& beside, const std::string& name);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(const void* data, std::size_t size);
  // Ends the bytes, with mode's permissions when given.
  void Close(std::optional<mode_t> mode);
  // The temporary name is no longer this file's to remove.
  void Release() { released_ = true; }
  const std::string& path() const { return path_; }

  [[noreturn]] void Fail(const std::string& what, int error) const;

 private:
  std::string name_;
  std::string path_;
  int fd_ = -1;
  bool released_ = false;
};

}  // namespace texcube
