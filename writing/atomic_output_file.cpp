#include "writing/atomic_output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "writing/write_all.h"
#include "writing/write_error.h"

namespace texcube {
namespace {

// mkstemp creates the file for its owner only; the finished file gets the
// permissions any new file of the user would.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(const std::string& path)
    : path_(path), temporary_(path + ".tmp-XXXXXX") {
  std::vector<char> name(temporary_.begin(), temporary_.end());
  name.push_back('\0');
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) Fail("cannot be created", errno);
  temporary_ = name.data();
}

AtomicOutputFile::~AtomicOutputFile() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temporary_.c_str());
  }
}

void AtomicOutputFile::Write(const void* data, std::size_t size) {
  if (const int error = WriteAll(fd_, data, size)) Fail("cannot be written", error);
}

void AtomicOutputFile::Commit() {
  int error = ::fchmod(fd_, NewFileMode()) == 0 ? 0 : errno;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary_.c_str());
    Fail("cannot be written", error);
  }
}

[[noreturn]] void AtomicOutputFile::Fail(const std::string& reason) const {
  throw WriteError(path_, reason);
}

[[noreturn]] void AtomicOutputFile::Fail(const std::string& what, int error) const {
  Fail(what + ": " + std::strerror(error));
}

}  // namespace texcube
