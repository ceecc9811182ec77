#include "writing/exclusive_output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "writing/write_error.h"

// The complete file is linked (link(2)) under the name, which fails with
// EEXIST when anything has that name, and the temporary name is dropped.
// rename(2) would not do: it replaces what is there, so two writers that
// both found a name free would both "succeed" and one file would be lost.

namespace texcube {
namespace {

// How link(2) says the file system has no hard links: EPERM on FAT, exFAT
// and some FUSE file systems, EOPNOTSUPP or ENOSYS on some network and FUSE
// ones; EXDEV would mean the two names are on different mounts.
bool HardLinksRefused(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV;
}

[[noreturn]] void Fail(const std::string& path, int error) {
  throw WriteError(path, std::string("cannot be written: ") + std::strerror(error));
}

}  // namespace

ExclusiveOutputFile::ExclusiveOutputFile(const std::string& first_name)
    : first_name_(first_name), temporary_(first_name, first_name) {}

void ExclusiveOutputFile::Write(const void* data, std::size_t size) {
  temporary_.Write(data, size);
}

void ExclusiveOutputFile::Commit() { temporary_.Close(std::nullopt); }

bool ExclusiveOutputFile::TakeName(const std::string& path) {
  if (::link(temporary_.path().c_str(), path.c_str()) == 0) return true;
  const int error = errno;
  if (error == EEXIST) return false;
  if (HardLinksRefused(error)) return TakeNameWithoutLinks(path);
  Fail(path, error);
}

// Without hard links the name is claimed by creating it empty with O_EXCL,
// which one creator alone wins, and the complete file is renamed over that
// empty one. A reader may see the empty file for that moment, and a crash
// in it leaves the empty file behind; the link has neither.
bool ExclusiveOutputFile::TakeNameWithoutLinks(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    Fail(path, errno);
  }
  ::close(fd);
  if (::rename(temporary_.path().c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(path.c_str());
    Fail(path, error);
  }
  temporary_.Release();
  return true;
}

}  // namespace texcube
