/*
 * Sends bytes straight to a descriptor, either opened here from a path or borrowed from standard
 * output. owned_ tells the two apart and decides whether Commit and the destructor close it.
 * System errors become WriteErrors through Fail.
 */
#include "writing/stream_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "writing/write_all.h"
#include "writing/write_error.h"

namespace texcube {

std::unique_ptr<StreamOutput> StreamOutput::StandardOutput() {
  return std::unique_ptr<StreamOutput>(new StreamOutput("standard output", STDOUT_FILENO));
}

StreamOutput::StreamOutput(const std::string& path) : name_(path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) Fail("cannot be opened", errno);
  // Without O_TRUNC, a regular file put there since the caller looked would
  // be overwritten from its start and keep its old tail.
  struct stat info {};
  // A throwing constructor runs no destructor, so the descriptor is closed by hand.
  if (::fstat(fd_, &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
    throw WriteError(name_, "changed while it was being opened");
  }
}

StreamOutput::~StreamOutput() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

void StreamOutput::Write(const void* data, std::size_t size) {
  if (const int error = WriteAll(fd_, data, size)) Fail("cannot be written", error);
}

void StreamOutput::Commit() {
  if (!owned_) return;
  const int fd = fd_;
  // Cleared before close, so that when Fail throws, the destructor does not close the same number
  // again.
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot be written", errno);
}

[[noreturn]] void StreamOutput::Fail(const std::string& what, int error) const {
  throw WriteError(name_, what + ": " + std::strerror(error));
}

}  // namespace texcube
