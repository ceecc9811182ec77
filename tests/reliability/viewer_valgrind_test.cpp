// One whole run of the viewer under valgrind's memcheck: open the sample,
// spin the cube for a moment, close the window. No invalid read or write,
// no use of uninitialised values in a decision, no block definitely lost
// (system libraries' own leftovers are in tests/valgrind.supp).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/app/x_tools.h"
#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;

TEST(ViewerUnderValgrind, OpenSpinAndCloseHaveNoMemoryErrors) {
  testing::TempDir dir;
  const std::string log = dir.File("memcheck.log");
  ChildProcess viewer(VALGRIND_BINARY,
                      {"--error-exitcode=1", "--leak-check=full", "--show-leak-kinds=definite",
                       "--errors-for-leak-kinds=definite", "--num-callers=40",
                       "--suppressions=tests/valgrind.supp", "--log-file=" + log, TEXCUBE_BINARY,
                       "samples/texcube.bmp"});
  // Everything runs about 30 times slower under memcheck.
  const auto window = WaitForWindow(viewer.pid(), "^texcube$", 120s);
  ASSERT_TRUE(window) << testing::ReadText(log);
  const auto drawn_by = std::chrono::steady_clock::now() + 60s;
  Image frame = Screenshot(*window);
  while (LitPixels(frame) < 2000 && std::chrono::steady_clock::now() < drawn_by) {
    frame = Screenshot(*window);
  }
  EXPECT_GE(LitPixels(frame), 2000) << "no cube drawn";
  const std::string w = std::to_string(*window);
  ASSERT_TRUE(Xdotool("mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
                      " 182 158 mousemove --window " + w + " 202 163 mouseup 1"));
  // Spin frames drawn: the picture keeps changing after the release.
  const auto spun_by = std::chrono::steady_clock::now() + 60s;
  int changes = 0;
  while (changes < 3 && std::chrono::steady_clock::now() < spun_by) {
    const Image next = Screenshot(*window);
    if (next != frame) ++changes;
    frame = next;
  }
  EXPECT_EQ(changes, 3) << "the cube did not spin";
  SendDeleteWindow(*window);
  EXPECT_EQ(viewer.WaitForExit(180s), 0) << testing::ReadText(log) << viewer.Stderr();
}

}  // namespace
}  // namespace texcube::test
