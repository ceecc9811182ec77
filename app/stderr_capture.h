#pragma once

#include <string>

namespace texcube {

// Collects what is written to standard error (file descriptor 2) while it
// lives. libpng and FLTK report a broken picture by printing to stderr; the
// decoder adapter catches those lines so that the reason ends up in the one
// message the user sees instead of scattered over the terminal. When no
// capture file can be made, stderr is left alone and nothing is collected.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Gives stderr back and returns what was written to it (at most a few
  // kilobytes). Later calls return the empty string.
  std::string Finish();

 private:
  int saved_ = -1;
  int capture_ = -1;
};

}  // namespace texcube
