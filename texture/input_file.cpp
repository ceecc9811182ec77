/*
 * Reads a picture file through a plain descriptor, front to back, with no seeking. A caller that
 * has read the first bytes to look at them passes them on as head, and ReadRestOfFile or FileRest
 * joins them to what the descriptor gives next. Both therefore need the file's position to be just
 * past head. System failures come out as TextureError with the system's reason.
 */
#include "texture/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "texture/texture_error.h"

namespace texcube {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

const char* NonRegularKind(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
  // O_NONBLOCK keeps open() from waiting for a writer when the name is a
  // FIFO; it changes nothing for a regular file.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd_ < 0) throw TextureError(path, "cannot be opened: " + SystemReason(errno));
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    // Saved first, because close may change errno. The destructor doesn't run when a constructor
    // throws, so each refusal closes the descriptor itself.
    const int error = errno;
    ::close(fd_);
    throw TextureError(path, "cannot be read: " + SystemReason(error));
  }
  // Opening a directory read-only succeeds, so it is refused here with the reason a read would
  // give.
  if (S_ISDIR(info.st_mode)) {
    ::close(fd_);
    throw TextureError(path, "cannot be read: " + SystemReason(EISDIR));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd_);
    throw TextureError(path, std::string("cannot be read: it is ") + NonRegularKind(info.st_mode) +
                                 ", not a picture file");
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::Read(std::uint8_t* buffer, std::size_t count) {
  std::size_t done = 0;
  // One read may return less than asked or be interrupted by a signal, so only a return of 0
  // counts as the end.
  while (done < count) {
    const ssize_t got = ::read(fd_, buffer + done, count - done);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      throw TextureError(path_, "cannot be read: " + SystemReason(errno));
    }
  }
  return done;
}

void CheckFileSize(const InputFile& file, std::uint64_t max_bytes) {
  if (file.size() <= max_bytes) return;
  throw TextureError(file.path(), "the file is " + std::to_string(file.size()) +
                                      " bytes, more than the " + std::to_string(max_bytes) +
                                      " bytes texcube reads for a picture");
}

FileBytes ReadRestOfFile(InputFile& file, const std::uint8_t* head, std::size_t head_size) {
  FileBytes bytes;
  // At least head_size, so that the copy below fits even if head holds more than the size noted at
  // opening.
  const auto size = static_cast<std::size_t>(std::max<std::uint64_t>(file.size(), head_size));
  bytes.data.reset(new std::uint8_t[size == 0 ? 1 : size]);
  if (head_size > 0) std::memcpy(bytes.data.get(), head, head_size);
  // Counts what arrived, not what was expected: with a size of 100 and a head of 16, a file cut to
  // 60 gives 60.
  bytes.size = head_size + file.Read(bytes.data.get() + head_size, size - head_size);
  return bytes;
}

// Keeps a pointer to head and a reference to file, so both must outlive it. With 512 bytes in head
// and from 128, the first 384 bytes come from head.
FileRest::FileRest(const std::uint8_t* head, std::size_t head_size, std::size_t from, InputFile& file)
    : head_(head + std::min(from, head_size)),
      head_left_(head_size - std::min(from, head_size)),
      file_(file),
      size_(file.size() - std::min<std::uint64_t>(from, file.size())) {}

std::size_t FileRest::Read(std::uint8_t* buffer, std::size_t count) {
  const std::size_t from_head = std::min(count, head_left_);
  if (from_head > 0) std::memcpy(buffer, head_, from_head);
  head_ += from_head;
  head_left_ -= from_head;
  if (from_head == count) return count;
  // A request can straddle the two: with 10 bytes left in head, asking for 30 copies 10 and reads
  // 20.
  return from_head + file_.Read(buffer + from_head, count - from_head);
}

}  // namespace texcube
