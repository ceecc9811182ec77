/*
 * Runs texcube-convert as a child process for the converter's tests, returning its exit status and
 * both output streams, and lists what a run left in a temporary directory.
 */
#include "tests/converter/convert_run.h"

#include <dirent.h>

#include <algorithm>
#include <chrono>

#include "tests/support/child_process.h"

namespace texcube::test {

ConvertOutcome RunConvert(const std::vector<std::string>& args, const std::string& directory) {
  std::string program = TEXCUBE_CONVERT;
  std::vector<std::string> argv = args;
  if (!directory.empty()) {
    // env -C changes directory in the child only, so the test's own working directory stays as it
    // is.
    argv.insert(argv.begin(), {"-C", directory, program});
    program = "/usr/bin/env";
  }
  ChildProcess convert(program, argv, {"DISPLAY="});
  const auto status = convert.WaitForExit(std::chrono::seconds(60));
  // -1 means no exit status within the 60 seconds.
  return {status.value_or(-1), convert.Stdout(), convert.Stderr()};
}

std::vector<std::string> Listing(const testing::TempDir& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.path().c_str());
  while (const dirent* entry = readdir(d)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace texcube::test
