#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace texcube {

// A texture file opened for reading. Only regular files are accepted: a
// directory, a FIFO or a device would either fail on the first read with a
// confusing reason or block the dialog forever, so they are refused up front.
class InputFile {
 public:
  // Throws TextureError(path, reason) with the system's reason when the file
  // cannot be opened, or when it is not a regular file.
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The size when the file was opened.
  std::uint64_t size() const { return size_; }
  const std::string& path() const { return path_; }

  // Reads up to count bytes from the current position into buffer and returns
  // how many arrived: fewer than count only at the end of the file. Throws
  // TextureError on a read error.
  std::size_t Read(std::uint8_t* buffer, std::size_t count);

 private:
  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// A whole file in memory. The buffer is left uninitialised before the read:
// zeroing a picture-sized buffer only to overwrite it costs a pass over it.
struct FileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
};

// Reads the whole file. Throws TextureError when it cannot be read or is
// larger than max_bytes (checked before anything is allocated).
FileBytes ReadWholeFile(const std::string& path, std::uint64_t max_bytes);

}  // namespace texcube
