// The real viewer against what users and the system throw at it: files it
// cannot use, windows squeezed, resized in bursts or closed at awkward
// moments, and an X server that goes away. Each case checks the exit status,
// the message and that nothing crashed or hung (under the sanitizers a crash
// or leak also turns into a wrong exit status).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/private_xvfb.h"
#include "tests/app/x_tools.h"
#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/picture_files.h"
#include "tests/support/qvx_builder.h"
#include "tests/support/temp_dir.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using testing::TempDir;

const std::string kViewer = TEXCUBE_BINARY;
constexpr const char* kMainWindow = "^texcube$";
constexpr const char* kDialog = "^Open Bitmap$";
constexpr const char* kLoadErrorBox = "^Cannot Open Texture$";
// Generous: the machine is shared and the sanitizers slow start-up down.
constexpr auto kAppear = 20s;
constexpr auto kEnd = 15s;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

Bytes QvxWithHeader(float width, float height) {
  return testing::BuildQvx(width, height, Bytes(12, 0x80));
}

Bytes FirstBytes(const std::string& path, std::size_t count) {
  Bytes bytes = testing::ReadBytes(path);
  bytes.resize(count);
  return bytes;
}

// An 8 x 8 PNG whose image data no longer matches its chunk's checksum.
Bytes PngWithBrokenChunk() {
  Bytes png = testing::EncodePng({8, 8, 8, 2, Bytes(8 * 8 * 3, 0x40), {}});
  // The file ends with IDAT's data, its CRC, then the 12-byte IEND chunk.
  png[png.size() - 12 - 4 - 2] ^= 0x5A;
  return png;
}

// ---- files the viewer cannot use ----

struct BadFile {
  const char* name;
  // Makes the file in dir and returns its path.
  std::function<std::string(const TempDir&)> make;
  // Part of the reason the message must give.
  const char* reason;
  bool skip_as_root = false;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

std::string Written(const TempDir& dir, const char* name, const Bytes& bytes) {
  return dir.Write(name, bytes);
}

const BadFile kBadFiles[] = {
    {"Missing", [](const TempDir& d) { return d.File("missing.bmp"); },
     "cannot be opened: No such file or directory"},
    {"Directory",
     [](const TempDir& d) {
       mkdir(d.File("folder.bmp").c_str(), 0755);
       return d.File("folder.bmp");
     },
     "cannot be read: Is a directory"},
    {"Unreadable",
     [](const TempDir& d) {
       const std::string path = Written(d, "locked.bmp", FirstBytes("samples/texcube.bmp", 1000));
       chmod(path.c_str(), 0);
       return path;
     },
     "cannot be opened: Permission denied", true},
    {"Empty", [](const TempDir& d) { return Written(d, "empty.bmp", {}); }, "the file is empty"},
    {"OneByte", [](const TempDir& d) { return Written(d, "one.bmp", {'B'}); },
     "is not a picture texcube can read"},
    {"BmpCutInItsPixels",
     [](const TempDir& d) {
       return Written(d, "cut.bmp", FirstBytes("samples/texcube.bmp", 97 * 1000));
     },
     "the file is truncated"},
    {"BmpCutInItsHeader",
     [](const TempDir& d) { return Written(d, "head.bmp", FirstBytes("samples/texcube.bmp", 97 / 2)); },
     "the file is truncated"},
    {"QvxCutInItsHeader",
     [](const TempDir& d) { return Written(d, "head.qvx", FirstBytes("samples/texcube.qvx", 5)); },
     "too short for a QVX texture"},
    {"QvxNanWidth", [](const TempDir& d) { return Written(d, "nan.qvx", QvxWithHeader(std::nanf(""), 4)); },
     "which is not a size"},
    {"QvxNegativeHeight",
     [](const TempDir& d) { return Written(d, "negative.qvx", QvxWithHeader(4, -2)); },
     "less than one pixel"},
    {"QvxZeroSize", [](const TempDir& d) { return Written(d, "zero.qvx", QvxWithHeader(0, 0)); },
     "less than one pixel"},
    {"QvxBillionSquare",
     [](const TempDir& d) { return Written(d, "huge.qvx", QvxWithHeader(1e9f, 1e9f)); },
     "its width is over the 32768 pixels a side"},
    {"PngWithBrokenChunk",
     [](const TempDir& d) { return Written(d, "broken.png", PngWithBrokenChunk()); },
     "the PNG picture is broken"},
};

class ViewerBadFileTest : public ::testing::TestWithParam<BadFile> {};

// The message names the file and the reason; after OK the dialog offers
// another choice, and cancelling it ends the program normally.
TEST_P(ViewerBadFileTest, IsReportedThenTheDialogOpensAgain) {
  const BadFile& bad = GetParam();
  if (bad.skip_as_root && geteuid() == 0) GTEST_SKIP() << "root reads any file";
  TempDir dir;
  const std::string path = bad.make(dir);
  ChildProcess viewer(kViewer, {path});

  const auto box = WaitForWindow(viewer.pid(), kLoadErrorBox, kAppear);
  ASSERT_TRUE(box) << "no message; stderr: " << viewer.Stderr();
  const std::string line = FirstLine(viewer.Stderr());
  EXPECT_EQ(line.rfind("texcube: " + path + ": ", 0), 0u) << line;
  EXPECT_NE(line.find(bad.reason), std::string::npos) << line;
  EXPECT_TRUE(viewer.Running()) << "the message waits for OK";

  PressKeys(*box, "Return");
  const auto dialog = WaitForWindow(viewer.pid(), kDialog, kAppear);
  ASSERT_TRUE(dialog) << "no dialog after the message; stderr: " << viewer.Stderr();
  PressKeys(*dialog, "Escape");
  EXPECT_EQ(viewer.WaitForExit(kEnd), 0) << viewer.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Faults, ViewerBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           return std::string(info.param.name);
                         });

// ---- the window under stress ----

class ViewerWindowFaultTest : public ::testing::Test {
 protected:
  // The sample from the command line; returns the main window once the cube
  // shows, 0 when it never appears (a screenshot of window 0 would wait for
  // a click on the screen, so callers stop there).
  WindowId StartWithSample(const std::vector<std::string>& env = {}, const std::string& display = "") {
    return StartWith("samples/texcube.bmp", env, display);
  }

  WindowId StartWith(const std::string& image, const std::vector<std::string>& env = {},
                     const std::string& display = "") {
    viewer_ = std::make_unique<ChildProcess>(kViewer, std::vector<std::string>{image}, env);
    const auto window = WaitForWindow(viewer_->pid(), kMainWindow, kAppear, display);
    if (!window) {
      ADD_FAILURE() << "no main window; stderr: " << viewer_->Stderr();
      return 0;
    }
    EXPECT_TRUE(CubeShows(*window, display)) << "no cube; stderr: " << viewer_->Stderr();
    return *window;
  }

  static bool CubeShows(WindowId window, const std::string& display = "") {
    return ScreenUntil(window, [](const Image& i) { return LitPixels(i) > 2000; }, display);
  }

  // Polls screenshots until done holds; false when it never did.
  static bool ScreenUntil(WindowId window, const std::function<bool(const Image&)>& done,
                          const std::string& display = "") {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done(Screenshot(window, display))) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
    }
    return true;
  }

  static void Run(const std::string& xdotool_args, const std::string& display = "") {
    ASSERT_TRUE(Xdotool(xdotool_args, nullptr, display)) << xdotool_args;
  }

  // The window's own size and a square, centred cube: the resize handler
  // has caught up with the last size.
  static bool SquareCubeIn(WindowId window, int width, int height) {
    return ScreenUntil(window, [&](const Image& i) {
      const Box box = LitBox(i);
      return i.width == width && i.height == height && box.width() > 10 &&
             std::abs(box.width() - box.height()) <= 3 &&
             std::abs((box.left + box.right) / 2 - width / 2) <= 3;
    });
  }

  void ExpectCloseEndsWithZero(WindowId window) {
    ASSERT_TRUE(viewer_->Running()) << viewer_->Stderr();
    SendDeleteWindow(window);
    EXPECT_EQ(viewer_->WaitForExit(kEnd), 0) << viewer_->Stderr();
  }

  std::unique_ptr<ChildProcess> viewer_;
};

// A QVX file that ends inside its pixels is no error: what it holds is
// shown, the rest of the texture is black.
TEST_F(ViewerWindowFaultTest, QvxCutInItsPixelsShowsWhatItHolds) {
  TempDir dir;
  const std::string cut = dir.Write("cut.qvx", FirstBytes("samples/texcube.qvx", 97 * 1000));
  const WindowId window = StartWith(cut);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(viewer_->Stderr(), "");
  ExpectCloseEndsWithZero(window);
}

// X11 refuses a window of height 0 (BadValue): one pixel is as low as a
// client area gets there. The request for 0 is sent anyway (without --sync:
// no size change ever answers it), then the window is squeezed to one pixel
// and opened out again.
TEST_F(ViewerWindowFaultTest, ResizeToZeroHeightAndBackDrawsTheCubeAgain) {
  const WindowId window = StartWithSample();
  ASSERT_NE(window, 0u);
  const std::string w = std::to_string(window);
  Xdotool("windowsize " + w + " 325 0");
  Run("windowsize --sync " + w + " 325 1");
  EXPECT_TRUE(ScreenUntil(window, [](const Image& i) { return i.height == 1; }));
  Run("windowsize --sync " + w + " 1 1");
  Run("windowsize --sync " + w + " 325 306");
  EXPECT_TRUE(SquareCubeIn(window, 325, 306)) << viewer_->Stderr();
  ExpectCloseEndsWithZero(window);
}

TEST_F(ViewerWindowFaultTest, TwoHundredResizesInABurstSettleOnTheLastSize) {
  const WindowId window = StartWithSample();
  ASSERT_NE(window, 0u);
  const std::string w = std::to_string(window);
  std::string burst;
  for (int i = 0; i < 200; ++i) {
    burst += " windowsize " + w + " " + std::to_string(1 + (i * 37) % 900) + " " +
             std::to_string(1 + (i * 53) % 700);
  }
  Run(burst);
  Run("windowsize --sync " + w + " 400 300");
  EXPECT_TRUE(SquareCubeIn(window, 400, 300)) << viewer_->Stderr();
  ExpectCloseEndsWithZero(window);
}

// A close request for the main window the moment the dialog appears must
// neither crash nor leave the program stuck. It normally ends the program at
// once; one that arrives while GTK's chooser is still being mapped is lost
// inside FLTK 1.3, and cancelling the dialog then ends the program with 0.
TEST_F(ViewerWindowFaultTest, CloseWhileTheDialogIsOpen) {
  viewer_ = std::make_unique<ChildProcess>(kViewer, std::vector<std::string>{});
  const auto dialog = WaitForWindow(viewer_->pid(), kDialog, kAppear);
  ASSERT_TRUE(dialog) << viewer_->Stderr();
  const auto main_window = WaitForWindow(viewer_->pid(), kMainWindow, kAppear);
  ASSERT_TRUE(main_window);
  SendDeleteWindow(*main_window);
  if (!viewer_->WaitForExit(2s)) {
    if (const auto still = WaitForWindow(viewer_->pid(), kDialog, 1s)) PressKeys(*still, "Escape");
  }
  EXPECT_EQ(viewer_->WaitForExit(kEnd), 0) << viewer_->Stderr();
}

// Closing the dialog's own window is a cancel.
TEST_F(ViewerWindowFaultTest, ClosingTheDialogWindowEndsLikeCancel) {
  viewer_ = std::make_unique<ChildProcess>(kViewer, std::vector<std::string>{});
  const auto dialog = WaitForWindow(viewer_->pid(), kDialog, kAppear);
  ASSERT_TRUE(dialog) << viewer_->Stderr();
  SendDeleteWindow(*dialog);
  EXPECT_EQ(viewer_->WaitForExit(kEnd), 0) << viewer_->Stderr();
}

// The button is still down when the close arrives (a rotate drag, then a
// scale drag); the release never comes.
TEST_F(ViewerWindowFaultTest, CloseDuringADragEndsWithStatusZero) {
  for (const std::string modifier : {"", "keydown shift "}) {
    SCOPED_TRACE(modifier.empty() ? "rotate drag" : "scale drag");
    const WindowId window = StartWithSample();
    ASSERT_NE(window, 0u);
    const std::string w = std::to_string(window);
    Run(modifier + "mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
        " 190 120 mousemove --window " + w + " 200 110");
    ExpectCloseEndsWithZero(window);
    // Leave the shared server's pointer and keyboard as they were.
    Xdotool("mouseup 1 keyup shift");
  }
}

// Another client (xdotool windowclose, XDestroyWindow) destroys the main
// window, idle and while the cube spins: FLTK turns that into a close, which
// must end the program like the close button, not crash on the vanished window.
TEST_F(ViewerWindowFaultTest, WindowDestroyedByAnotherClientEndsWithStatusZero) {
  for (const bool spinning : {false, true}) {
    SCOPED_TRACE(spinning ? "spinning" : "idle");
    const WindowId window = StartWithSample();
    ASSERT_NE(window, 0u);
    const std::string w = std::to_string(window);
    if (spinning) {
      Run("mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
          " 182 158 mousemove --window " + w + " 202 163 mouseup 1");
    }
    Run("windowclose " + w);
    EXPECT_EQ(viewer_->WaitForExit(kEnd), 0) << viewer_->Stderr();
  }
}

// A Shift drag in window w from (100, 1) through the given y positions.
std::string ShiftDrag(const std::string& w, const std::vector<int>& ys) {
  std::string args = "keydown shift mousemove --window " + w + " 100 1 mousedown 1";
  for (int y : ys) args += " mousemove --window " + w + " 100 " + std::to_string(y);
  return args + " mouseup 1 keyup shift";
}

// Scale drags in a window two pixels high, where one move multiplies the
// scale by up to hundreds: down by twice the height makes it -1, up drags
// grow it until a move would leave the float range (the core refuses such
// moves), down by one and a half heights flips it back positive, and down by
// exactly the height makes it 0, where it stays. The GL must take
// these matrices without crashing, a zero scale draws nothing, and the
// window stays usable.
TEST_F(ViewerWindowFaultTest, ScaleDragsToNegativeHugeAndZeroKeepTheViewerWorking) {
  const WindowId window = StartWithSample();
  ASSERT_NE(window, 0u);
  const std::string w = std::to_string(window);
  Run("windowsize --sync " + w + " 325 2 windowmove --sync " + w + " 200 1100");
  Run(ShiftDrag(w, {5}));
  std::vector<int> up;
  for (int i = 1; i <= 40; ++i) up.push_back(1 - 25 * i);
  Run(ShiftDrag(w, up));
  Run(ShiftDrag(w, {4}));
  Run("windowsize --sync " + w + " 325 306 windowmove --sync " + w + " 100 100");
  EXPECT_TRUE(ScreenUntil(window, [](const Image& i) { return i.height == 306; }));
  ASSERT_TRUE(viewer_->Running()) << viewer_->Stderr();

  Run("windowsize --sync " + w + " 325 2");
  Run(ShiftDrag(w, {3}));
  Run("windowsize --sync " + w + " 325 306");
  EXPECT_TRUE(ScreenUntil(window, [](const Image& i) { return i.height == 306 && LitPixels(i) == 0; }))
      << "a zero scale leaves nothing to draw";
  ExpectCloseEndsWithZero(window);
}

// ---- the X server goes away ----

enum class Stage { Idle, Spinning, DialogOpen, MessageOpen };

struct ServerLoss {
  const char* name;
  Stage stage;
};

void PrintTo(const ServerLoss& loss, std::ostream* out) { *out << loss.name; }

class ViewerServerLossTest : public ViewerWindowFaultTest,
                             public ::testing::WithParamInterface<ServerLoss> {};

// With its connection gone the viewer must end on its own, promptly and
// with a failure status, not hang or die of a signal, and say in one line
// that it lost its display, naming it (also while GTK's dialog is up, which
// brings an error handler of its own).
TEST_P(ViewerServerLossTest, ViewerExitsWithStatusOne) {
  auto server = std::make_unique<PrivateXvfb>("");
  const std::string display = server->display();
  const std::vector<std::string> env{"DISPLAY=" + display};
  TempDir dir;
  switch (GetParam().stage) {
    case Stage::Idle:
    case Stage::Spinning: {
      const WindowId window = StartWithSample(env, display);
      ASSERT_NE(window, 0u);
      if (GetParam().stage == Stage::Spinning) {
        const std::string w = std::to_string(window);
        Run("mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
                " 182 158 mousemove --window " + w + " 202 163 mouseup 1",
            display);
      }
      break;
    }
    case Stage::DialogOpen:
      viewer_ = std::make_unique<ChildProcess>(kViewer, std::vector<std::string>{}, env);
      ASSERT_TRUE(WaitForWindow(viewer_->pid(), kDialog, kAppear, display)) << viewer_->Stderr();
      break;
    case Stage::MessageOpen:
      viewer_ = std::make_unique<ChildProcess>(
          kViewer, std::vector<std::string>{dir.Write("bad.bmp", {'B', 'M'})}, env);
      ASSERT_TRUE(WaitForWindow(viewer_->pid(), kLoadErrorBox, kAppear, display))
          << viewer_->Stderr();
      break;
  }
  ASSERT_TRUE(viewer_->Running());
  server.reset();
  const std::optional<int> status = viewer_->WaitForExit(kEnd);
  ASSERT_TRUE(status) << "still running after the server went away";
  EXPECT_EQ(*status, 1) << viewer_->Stderr();
  const std::string stderr_text = viewer_->Stderr();
  const std::string lost = "texcube: lost the connection to X display " + display +
                           " (the X server went away)\n";
  EXPECT_NE(stderr_text.find(lost), std::string::npos) << stderr_text;
  EXPECT_EQ(stderr_text.find("X I/O error"), std::string::npos) << stderr_text;
}

INSTANTIATE_TEST_SUITE_P(Faults, ViewerServerLossTest,
                         ::testing::Values(ServerLoss{"Idle", Stage::Idle},
                                           ServerLoss{"Spinning", Stage::Spinning},
                                           ServerLoss{"DialogOpen", Stage::DialogOpen},
                                           ServerLoss{"MessageOpen", Stage::MessageOpen}),
                         [](const ::testing::TestParamInfo<ServerLoss>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace texcube::test
