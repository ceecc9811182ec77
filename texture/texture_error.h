#pragma once

#include <stdexcept>
#include <string>

namespace texcube {

// A texture file that cannot be used: which file, and why, in plain words.
class TextureError : public std::runtime_error {
 public:
  TextureError(std::string file, std::string reason)
      : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

}  // namespace texcube
