#include "app/stderr_capture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace texcube {

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  capture_ = ::memfd_create("texcube-stderr", MFD_CLOEXEC);
  if (capture_ < 0) return;
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ < 0 || ::dup2(capture_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    ::close(capture_);
    saved_ = capture_ = -1;
  }
}

StderrCapture::~StderrCapture() { Finish(); }

std::string StderrCapture::Finish() {
  if (capture_ < 0) return "";
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  char text[4096];
  const ssize_t got = ::pread(capture_, text, sizeof text, 0);
  ::close(capture_);
  saved_ = capture_ = -1;
  return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
}

}  // namespace texcube
