#include "writing/atomic_output_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "writing/write_error.h"

namespace texcube {
namespace {

// As many links as the kernel follows in one lookup before ELOOP.
constexpr int kMostLinks = 40;

// The file a chain of symbolic links at path ends in, existing or not:
// renaming over the link itself would turn it into a plain file and leave
// its target as it was. A loop throws.
std::string FollowLinks(const std::string& path) {
  std::filesystem::path name = path;
  for (int link = 0; link <= kMostLinks; ++link) {
    std::error_code not_a_link;
    const std::filesystem::path target = std::filesystem::read_symlink(name, not_a_link);
    if (not_a_link) return name.string();
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  throw WriteError(path, std::string("cannot be created: ") + std::strerror(ELOOP));
}

// The finished file gets the permissions of the file it replaces, or those
// any new file of the user would, as the temporary file has. The set-id bits
// stay off: the new file is owned by whoever runs this, not necessarily the
// old file's owner.
std::optional<mode_t> ModeFor(const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 0777;
  return std::nullopt;
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(const std::string& path)
    : path_(path), target_(FollowLinks(path)), temporary_(target_, path_) {}

void AtomicOutputFile::Write(const void* data, std::size_t size) { temporary_.Write(data, size); }

void AtomicOutputFile::Commit() {
  temporary_.Close(ModeFor(target_));
  if (::rename(temporary_.path().c_str(), target_.c_str()) != 0) {
    temporary_.Fail("cannot be written", errno);
  }
  temporary_.Release();
}

}  // namespace texcube
