#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace texcube::test {

// How a texcube-convert run ended.
struct ConvertOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs texcube-convert with args and an empty DISPLAY (no X server to open,
// as on a machine without one), in directory when one is given, so a name a
// broken converter makes up lands there and not in the source tree.
ConvertOutcome RunConvert(const std::vector<std::string>& args, const std::string& directory = "");

// Everything in dir, sorted.
std::vector<std::string> Listing(const testing::TempDir& dir);

}  // namespace texcube::test
