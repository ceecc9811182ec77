#include "writing/output_kind.h"

#include <sys/stat.h>

namespace texcube {

OutputKind KindOfOutput(const std::string& name, std::optional<mode_t> mode) {
  if (name == "-") return OutputKind::kStandardOutput;
  if (!mode || S_ISREG(*mode)) return OutputKind::kFile;
  // Renaming a file over a FIFO or a device node would replace the node
  // itself (and needs a writable /dev); what they take is bytes.
  if (S_ISFIFO(*mode) || S_ISCHR(*mode)) return OutputKind::kStream;
  return OutputKind::kRefused;
}

std::string FileTypeName(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISREG(mode)) return "a file";
  return "neither a file nor a device";
}

}  // namespace texcube
