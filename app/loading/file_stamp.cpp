/*
 * Turns one stat call, which follows links, into a stamp of identity, size and two times.
 */
#include "app/loading/file_stamp.h"

#include <sys/stat.h>

namespace texcube {
namespace {

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
  struct stat info {};
  // Two failed looks give equal stamps, both with size -1.
  if (::stat(path.c_str(), &info) != 0) return {};
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim),
          Nanoseconds(info.st_ctim)};
}

}  // namespace texcube
