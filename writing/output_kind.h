#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace texcube {

// How an output name is written, decided from what it leads to.
enum class OutputKind {
  kStandardOutput,  // "-": the bytes go to standard output
  kStream,          // a FIFO or a character device: written straight into
  kFile,            // a regular file, or nothing yet: replaced atomically
  kRefused,         // a directory, a block device, a socket: never written
};

// mode is the st_mode of what name leads to with symbolic links followed, or
// nothing when nothing is there (a new name, or a link to one). Pure: the
// caller asks the file system.
OutputKind KindOfOutput(const std::string& name, std::optional<mode_t> mode);

// What a refused file is, for its message: "a directory", "a socket".
std::string FileTypeName(mode_t mode);

}  // namespace texcube
