#pragma once

#include <sys/types.h>

#include <string>

namespace texcube::test {

// An X server of the test's own, for the rare case that needs a server unlike
// the shared one (e.g. "-extension GLX" for one without GL). Xvfb picks a free
// display itself (-displayfd), so it cannot race other servers for a number.
class PrivateXvfb {
 public:
  explicit PrivateXvfb(const std::string& extra_args);
  ~PrivateXvfb();
  PrivateXvfb(const PrivateXvfb&) = delete;
  PrivateXvfb& operator=(const PrivateXvfb&) = delete;

  // ":N"
  const std::string& display() const { return display_; }
  // What the server printed so far.
  std::string Log() const;

 private:
  bool AcceptsClients() const;

  std::string log_path_;
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace texcube::test
