#pragma once

#include <cstdint>
#include <string>

namespace texcube {

// What tells a rewritten file from the one read before: a rename over it
// gives another inode, a rewrite in place another size or modification
// time. Two stamps of one unchanged file are equal.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;  // -1: the file could not be looked at
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified_ns == o.modified_ns && changed_ns == o.changed_ns;
  }
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The stamp of the file path names now (through links).
FileStamp StampOf(const std::string& path);

}  // namespace texcube
