/*
 * Turns an output kind the caller has already decided into the matching Output, which the caller
 * then owns, writes to and commits.
 */
#include "writing/open_output.h"

#include "writing/atomic_output_file.h"
#include "writing/stream_output.h"
#include "writing/write_error.h"

namespace texcube {

std::unique_ptr<Output> OpenOutput(const std::string& name, OutputKind kind) {
  switch (kind) {
    case OutputKind::kStandardOutput:
      return StreamOutput::StandardOutput();
    case OutputKind::kStream:
      return std::make_unique<StreamOutput>(name);
    case OutputKind::kFile:
      return std::make_unique<AtomicOutputFile>(name);
    case OutputKind::kRefused:
      break;
  }
  // Reached for kRefused, before anything has been opened.
  throw WriteError(name, "is not a file, a FIFO or a character device");
}

}  // namespace texcube
