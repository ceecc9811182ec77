#include "writing/atomic_output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "writing/write_all.h"
#include "writing/write_error.h"

namespace texcube {
namespace {

// As many links as the kernel follows in one lookup before ELOOP.
constexpr int kMostLinks = 40;

// The file a chain of symbolic links at path ends in, existing or not:
// renaming over the link itself would turn it into a plain file and leave
// its target as it was. Nothing when the chain is a loop.
std::optional<std::string> FollowLinks(const std::string& path) {
  std::filesystem::path name = path;
  for (int link = 0; link <= kMostLinks; ++link) {
    std::error_code not_a_link;
    const std::filesystem::path target = std::filesystem::read_symlink(name, not_a_link);
    if (not_a_link) return name.string();
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return std::nullopt;
}

// mkstemp creates the file for its owner only; the finished file gets the
// permissions of the file it replaces, or those any new file of the user
// would. The set-id bits stay off: the new file is owned by whoever runs
// this, not necessarily the old file's owner.
mode_t ModeFor(const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 0777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(const std::string& path) : path_(path) {
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) Fail("cannot be created", ELOOP);
  target_ = *target;
  std::vector<char> name(target_.begin(), target_.end());
  const std::string pattern = ".tmp-XXXXXX";
  name.insert(name.end(), pattern.begin(), pattern.end());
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
  int error = ::fchmod(fd_, ModeFor(target_)) == 0 ? 0 : errno;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary_.c_str());
    Fail("cannot be written", error);
  }
}

[[noreturn]] void AtomicOutputFile::Fail(const std::string& what, int error) const {
  throw WriteError(path_, what + ": " + std::strerror(error));
}

}  // namespace texcube
