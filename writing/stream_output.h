#pragma once

#include <memory>
#include <string>
#include <utility>

#include "writing/output.h"

namespace texcube {

// A FIFO, a character device or standard output, written straight into: no
// temporary file, nothing renamed, so a reader gets the bytes as they come
// and a device's own error (a full disk's ENOSPC) is the error reported.
class StreamOutput : public Output {
 public:
  // Standard output, "standard output" in messages; Commit() leaves it open.
  static std::unique_ptr<StreamOutput> StandardOutput();
  // Opens path for writing, without creating or truncating it; waits, as any
  // writer does, for a FIFO to have a reader.
  explicit StreamOutput(const std::string& path);
  ~StreamOutput() override;
  StreamOutput(const StreamOutput&) = delete;
  StreamOutput& operator=(const StreamOutput&) = delete;

  void Write(const void* data, std::size_t size) override;
  void Commit() override;
  const std::string& name() const override { return name_; }

 private:
  StreamOutput(std::string name, int fd) : name_(std::move(name)), fd_(fd), owned_(false) {}
  [[noreturn]] void Fail(const std::string& what, int error) const;

  std::string name_;
  int fd_ = -1;
  bool owned_ = true;
};

}  // namespace texcube
