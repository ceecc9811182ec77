#pragma once

#include <stdexcept>
#include <string>

namespace texcube {

// A file that cannot be used: which file, and why, in plain words. Reading
// and writing throw their own kinds of it (FileError, WriteError), so a
// caller that only reports catches this one.
class FileError : public std::runtime_error {
 public:
  FileError(std::string file, std::string reason)
      : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

}  // namespace texcube
