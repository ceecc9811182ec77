#include "writing/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "writing/write_all.h"
#include "writing/write_error.h"

namespace texcube {
namespace {

constexpr int kMostTries = 100;

std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(random)];
  return suffix;
}

}  // namespace

// Not mkstemp: its file is for the owner alone, and widening that to what
// the umask allows means reading the umask with umask(), which also sets it,
// so a thread creating a file at that moment would get the wrong mask.
// Created 0666, the kernel takes the umask off as for any new file.
TemporaryFile::TemporaryFile(const std::string& beside, const std::string& name) : name_(name) {
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    path_ = beside + ".tmp-" + RandomSuffix();
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    if (errno != EEXIST) break;
  }
  released_ = true;
  Fail("cannot be created", errno);
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!released_) ::unlink(path_.c_str());
}

void TemporaryFile::Write(const void* data, std::size_t size) {
  if (const int error = WriteAll(fd_, data, size)) Fail("cannot be written", error);
}

void TemporaryFile::Close(std::optional<mode_t> mode) {
  int error = !mode || ::fchmod(fd_, *mode) == 0 ? 0 : errno;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error != 0) Fail("cannot be written", error);
}

[[noreturn]] void TemporaryFile::Fail(const std::string& what, int error) const {
  throw WriteError(name_, what + ": " + std::strerror(error));
}

}  // namespace texcube
