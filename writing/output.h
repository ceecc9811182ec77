#pragma once

#include <cstddef>
#include <string>

namespace texcube {

// Where a writer puts its bytes: a file replaced once it is complete
// (AtomicOutputFile) or a stream written straight into (StreamOutput). The
// PNG writer and the converter's raw and QVX bytes go through this alone.
// Errors throw WriteError naming name().
class Output {
 public:
  virtual ~Output() = default;

  virtual void Write(const void* data, std::size_t size) = 0;
  // The end of the output: a file is put in place, a stream is closed. A
  // stream's reader has the bytes already; a file's appear only here.
  virtual void Commit() = 0;
  // The name the errors carry.
  virtual const std::string& name() const = 0;
};

}  // namespace texcube
