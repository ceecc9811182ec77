#pragma once

#include <cstddef>
#include <string>

#include "writing/output.h"
#include "writing/temporary_file.h"

namespace texcube {

// A regular file that appears complete or not at all: the bytes go to a
// temporary file beside it (name.tmp-XXXXXX), which Commit() renames over
// it. A symbolic link is followed, so its target is the file replaced and
// the link stays; an existing file keeps its permissions, a new one gets
// 0666 less the umask. Destroying it uncommitted removes the temporary file.
// Errors throw WriteError naming path as given.
class AtomicOutputFile : public Output {
 public:
  explicit AtomicOutputFile(const std::string& path);
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  void Write(const void* data, std::size_t size) override;
  void Commit() override;
  const std::string& name() const override { return path_; }

 private:
  std::string path_;
  std::string target_;  // path with its symbolic links followed
  TemporaryFile temporary_;
};

}  // namespace texcube
