// The viewer's command line, run for real without any X display: the
// options answer without opening one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome Viewer(const std::vector<std::string>& args, const std::string& display = "") {
  ChildProcess viewer(TEXCUBE_BINARY, args, {"DISPLAY=" + display});
  const auto status = viewer.WaitForExit(10s);
  return {status.value_or(-1), viewer.Stdout(), viewer.Stderr()};
}

TEST(ViewerCommandLine, HelpAndVersionPrintToStdoutAndSucceed) {
  const Outcome help = Viewer({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: texcube [IMAGE]", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  const Outcome version = Viewer({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("texcube ") + TEXCUBE_VERSION + "\n");
}

TEST(ViewerCommandLine, AnythingElseIsAUsageErrorWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    const char* complaint;
  } cases[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"-geometry", "100x100"}, "-geometry"},
      {{"a.bmp", "b.bmp"}, "more than one"},
  };
  for (const auto& c : cases) {
    const Outcome run = Viewer(c.args);
    EXPECT_EQ(run.status, 2) << c.complaint;
    EXPECT_EQ(run.out, "") << c.complaint;
    EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage: texcube [IMAGE]"), std::string::npos) << run.err;
  }
}

// The viewer opens the display itself, and without one it ends as FLTK
// would have it end.
TEST(ViewerCommandLine, AnUnreachableDisplayEndsWithStatusOneNamingIt) {
  const Outcome run = Viewer({"samples/texcube.bmp"}, ":65001");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Can't open display: :65001"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace texcube::test
