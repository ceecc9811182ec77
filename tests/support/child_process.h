#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fresh_home.h"

namespace texcube::test {

// A program started for a test, with its stderr collected in a file and a
// fresh HOME of its own (the tester's settings never change a result). The
// destructor kills it if it still runs, so a failing test leaves nothing
// behind on the shared display.
class ChildProcess {
 public:
  // env entries "NAME=value" are added to (or replace) the test's own and
  // the fresh HOME's; a test that prepares a home passes its Environment().
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The exit status once the process has ended (128 + signal after a
  // signal), or nothing if it still runs after timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool Running();
  // User plus system CPU time so far, in clock ticks (for failure reports).
  long CpuTicks() const;
  std::string Stderr() const;
  std::string Stdout() const;

 private:
  testing::FreshHome home_;
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string stdout_path_;
  std::string stderr_path_;
};

}  // namespace texcube::test
