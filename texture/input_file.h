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

// Throws TextureError when the file is larger than max_bytes.
void CheckFileSize(const InputFile& file, std::uint64_t max_bytes);

// The whole file, its first head_size bytes already read into head and the
// file at the end of them. A file that shrank since it was opened gives what
// is left of it; one that grew is read to its old size.
FileBytes ReadRestOfFile(InputFile& file, const std::uint8_t* head, std::size_t head_size);

// A file read on from part way into the bytes already read from its start
// (from at most head_size): what of those lies past it, then the file.
class FileRest {
 public:
  FileRest(const std::uint8_t* head, std::size_t head_size, std::size_t from, InputFile& file);

  // The bytes the file's size leaves after from.
  std::uint64_t size() const { return size_; }
  // Up to count bytes: fewer only at the end of the file.
  std::size_t Read(std::uint8_t* buffer, std::size_t count);

 private:
  const std::uint8_t* head_;
  std::size_t head_left_;
  InputFile& file_;
  std::uint64_t size_;
};

}  // namespace texcube
