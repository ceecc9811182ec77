// The real texcube binary on the shared Xvfb, driven the way a user drives it.
// Every wait polls for the state it needs with a deadline; no fixed sleeps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tests/app/private_xvfb.h"
#include "tests/app/x_tools.h"
#include "tests/support/child_process.h"
#include "tests/support/fresh_home.h"
#include "tests/support/temp_dir.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;

const std::string kViewer = TEXCUBE_BINARY;
const std::string kGlxLogShim = GLX_CONTEXT_LOG_SHIM;
constexpr const char* kMainWindow = "^texcube$";
constexpr const char* kDialog = "^Open Bitmap$";
constexpr auto kAppear = 15s;  // generous: the machine is shared


class ViewerGuiTest : public ::testing::Test {
 protected:
  void SetUp() override { glx_log_ = "/tmp/texcube-glx-" + std::to_string(getpid()) + ".log"; }
  void TearDown() override { std::remove(glx_log_.c_str()); }

  void Start(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    env.push_back("LD_PRELOAD=" + kGlxLogShim);
    // Under AddressSanitizer the preloaded shim comes before the sanitizer's
    // runtime, which it refuses unless told that this is intended.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan + std::string(":") : "") +
                  "verify_asan_link_order=0");
    env.push_back("TEXCUBE_GLX_LOG=" + glx_log_);
    viewer_ = std::make_unique<ChildProcess>(kViewer, args, env);
  }

  // Opens the sample straight from the command line and waits for the cube.
  WindowId StartWithSample() {
    Start({"samples/texcube.bmp"});
    return WaitForCube();
  }

  WindowId WaitForCube() {
    const auto window = WaitForWindow(viewer_->pid(), kMainWindow, kAppear);
    if (!window) {
      ADD_FAILURE() << "no main window; stderr: " << viewer_->Stderr();
      return 0;
    }
    const Image frame = ScreenshotUntil(*window, [](const Image& i) { return LitPixels(i) > 2000; });
    EXPECT_GT(LitPixels(frame), 2000) << "no cube drawn; stderr: " << viewer_->Stderr();
    return *window;
  }

  // A quick left drag from the centre to the right: the cube turns about y
  // and, released while moving, keeps spinning.
  void Drag(WindowId window) {
    const std::string w = std::to_string(window);
    ASSERT_TRUE(Xdotool("mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
                        " 182 158 mousemove --window " + w + " 202 163 mouseup 1"));
  }

  void Click(WindowId window) {
    ASSERT_TRUE(Xdotool("mousemove --window " + std::to_string(window) +
                        " 100 100 mousedown 1 mouseup 1"));
  }

  // Screenshots until the picture changes from the one given.
  bool Changes(WindowId window, const Image& from) {
    return ScreenshotUntil(window, [&](const Image& i) { return i != from; }) != from;
  }

  // Screenshots until two in a row are equal, then checks a third.
  bool SettlesAndStays(WindowId window) {
    Image previous = Screenshot(window);
    const Image settled = ScreenshotUntil(window, [&](const Image& i) {
      const bool same = i == previous;
      previous = i;
      return same;
    });
    return settled == previous && Screenshot(window) == settled;
  }

  // For failure messages: what the viewer was doing.
  std::string Diagnosis() {
    return std::string(viewer_->Running() ? "running" : "ended") +
           ", CPU ticks so far " + std::to_string(viewer_->CpuTicks()) + ", stderr: " +
           viewer_->Stderr();
  }

  int GlxContexts() const {
    std::ifstream log(glx_log_);
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
  }

  std::unique_ptr<ChildProcess> viewer_;
  std::string glx_log_;
};

TEST_F(ViewerGuiTest, DragTurnsTheCubeAndItKeepsTurningAfterRelease) {
  const WindowId window = StartWithSample();
  ASSERT_TRUE(SettlesAndStays(window)) << "nothing moves before the first drag";
  const Image before = Screenshot(window);
  Drag(window);
  EXPECT_TRUE(Changes(window, before)) << "the drag turned nothing: " << Diagnosis();
  const Image after_release = Screenshot(window);
  EXPECT_TRUE(Changes(window, after_release)) << "no spin after the release: " << Diagnosis();
  EXPECT_TRUE(viewer_->Running());
}

TEST_F(ViewerGuiTest, PressWithoutMoveStopsTheSpin) {
  const WindowId window = StartWithSample();
  Drag(window);
  ASSERT_TRUE(Changes(window, Screenshot(window))) << "not spinning: " << Diagnosis();
  Click(window);
  EXPECT_TRUE(SettlesAndStays(window)) << "still turning after a press without move";
}

TEST_F(ViewerGuiTest, ShiftDragUpwardsEnlargesTheCube) {
  const WindowId window = StartWithSample();
  const int before = LitPixels(Screenshot(window));
  const std::string w = std::to_string(window);
  ASSERT_TRUE(Xdotool("keydown shift mousemove --window " + w + " 162 250 mousedown 1 " +
                      "mousemove --window " + w + " 162 200 mousemove --window " + w +
                      " 162 150 mouseup 1 keyup shift"));
  // Up by a third of the client height: 4/3 the size, 16/9 the area.
  const Image larger = ScreenshotUntil(
      window, [&](const Image& i) { return LitPixels(i) > before * 3 / 2; });
  EXPECT_GT(LitPixels(larger), before * 3 / 2) << "area before: " << before << "; " << Diagnosis();
  EXPECT_TRUE(SettlesAndStays(window)) << "a scale drag leaves the cube at rest";
}

// The start-up frustum ignores the window's shape; after a resize the
// perspective follows it, so the front face stays square in a wide window.
TEST_F(ViewerGuiTest, ResizeToAWideWindowKeepsTheCubeSquare) {
  const WindowId window = StartWithSample();
  ASSERT_TRUE(Xdotool("windowsize --sync " + std::to_string(window) + " 400 200"));
  const Image wide = ScreenshotUntil(window, [](const Image& i) {
    const Box box = LitBox(i);
    return i.width == 400 && i.height == 200 && box.width() > 0 &&
           std::abs(box.width() - box.height()) <= 3;
  });
  ASSERT_EQ(wide.width, 400);
  const Box box = LitBox(wide);
  EXPECT_NEAR(box.width(), box.height(), 3);
  EXPECT_NEAR((box.left + box.right) / 2, 200, 3) << "centred";
}

TEST_F(ViewerGuiTest, ClosingTheWindowEndsWithStatusZeroWithinTwoSeconds) {
  const WindowId window = StartWithSample();
  SendDeleteWindow(window);
  EXPECT_EQ(viewer_->WaitForExit(2s), 0) << viewer_->Stderr();
  EXPECT_EQ(GlxContexts(), 1) << "one context for the run";
}

TEST_F(ViewerGuiTest, ClosingWhileSpinningEndsWithStatusZero) {
  const WindowId window = StartWithSample();
  Drag(window);
  ASSERT_TRUE(Changes(window, Screenshot(window))) << "not spinning: " << Diagnosis();
  SendDeleteWindow(window);
  EXPECT_EQ(viewer_->WaitForExit(2s), 0) << viewer_->Stderr();
}

// The dialog is GTK's where FLTK finds GTK at run time and FLTK's own
// otherwise (as on a bare build machine); both run, each from the fresh state
// of a new user's HOME. FLTK reads the choice from its preferences there.
enum class Chooser { Gtk, FltkOwn };
void PrintTo(Chooser chooser, std::ostream* out) {
  *out << (chooser == Chooser::Gtk ? "GTK's chooser" : "FLTK's own chooser");
}

class DialogGuiTest : public ViewerGuiTest, public ::testing::WithParamInterface<Chooser> {
 protected:
  void StartWithDialog(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    if (GetParam() == Chooser::FltkOwn) home_.UseFltkOwnChooser();
    std::vector<std::string> all = home_.Environment();
    all.insert(all.end(), env.begin(), env.end());
    Start(args, all);
  }

  WindowId WaitForDialog() {
    const auto dialog = WaitForWindow(viewer_->pid(), kDialog, kAppear);
    if (!dialog) ADD_FAILURE() << "no dialog; stderr: " << viewer_->Stderr();
    return dialog.value_or(0);
  }

  // The text of the dialog's name field, read back through the selection:
  // selecting it all makes the dialog the owner of PRIMARY.
  std::string FieldText(WindowId dialog) {
    PressKeys(dialog, "ctrl+a");
    return PrimarySelection();
  }

  // Polls the name field until it reads expected twice in a row: GTK
  // completes a name asynchronously, while keys still arrive and after.
  std::string FieldSettlesOn(WindowId dialog, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::string previous = FieldText(dialog);
    for (;;) {
      const std::string text = FieldText(dialog);
      if (text == expected && previous == expected) return text;
      if (std::chrono::steady_clock::now() >= deadline) return text;
      previous = text;
    }
  }

  // Types a name relative to the dialog's folder the way a person does and
  // checks what the dialog took before Return. GTK's chooser starts with its
  // path bar: a typed "/" opens the location field (letters would go to the
  // list's search, and Ctrl+L toggles the field, so it is not pressed
  // blindly); the name then replaces the selected "/". FLTK's own chooser
  // has the folder in its name field already.
  void OpenByName(WindowId dialog, const std::string& name) {
    if (GetParam() == Chooser::Gtk) {
      PressKeys(dialog, "slash");
      ASSERT_EQ(FieldSettlesOn(dialog, "/"), "/") << "no location field after a typed /";
      TypeInto(dialog, name);
      ASSERT_EQ(FieldSettlesOn(dialog, name), name);
    } else {
      TypeInto(dialog, name);
    }
    PressKeys(dialog, "Return");
  }

  // Screenshots until the dialog has looked the same for a second: its
  // folder is read and the list, icons included, drawn.
  bool DialogSettles(WindowId dialog) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    Image steady = Screenshot(dialog);
    auto steady_since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
      const Image now = Screenshot(dialog);
      if (now != steady) {
        steady = now;
        steady_since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - steady_since >= 1s) {
        return true;
      }
    }
    return false;
  }

  testing::FreshHome home_;
};

INSTANTIATE_TEST_SUITE_P(Choosers, DialogGuiTest, ::testing::Values(Chooser::Gtk, Chooser::FltkOwn),
                         [](const auto& info) {
                           return info.param == Chooser::Gtk ? "Gtk" : "FltkOwn";
                         });

TEST_P(DialogGuiTest, DialogTitledOpenBitmapOpensTheTypedSample) {
  StartWithDialog({});
  const WindowId dialog = WaitForDialog();
  ASSERT_NE(dialog, 0u);
  EXPECT_TRUE(WaitForWindow(viewer_->pid(), kMainWindow, 1s)) << "the window shows before the dialog";
  OpenByName(dialog, "samples/texcube.bmp");
  WaitForCube();
  EXPECT_TRUE(WaitForNoWindow(viewer_->pid(), kDialog, 5s));
}

// Once the list is drawn (GTK has loaded its icons by then), as a person
// cancels it.
TEST_P(DialogGuiTest, CancellingTheDialogEndsWithStatusZeroAndNoGlContext) {
  StartWithDialog({});
  const WindowId dialog = WaitForDialog();
  ASSERT_NE(dialog, 0u);
  ASSERT_TRUE(DialogSettles(dialog)) << "the dialog never stopped changing";
  PressKeys(dialog, "Escape");
  EXPECT_EQ(viewer_->WaitForExit(5s), 0) << viewer_->Stderr();
  EXPECT_EQ(GlxContexts(), 0);
}

// After the message the dialog opens in the broken file's folder: a name
// typed relative to it opens the picture beside the broken one.
TEST_P(DialogGuiTest, BrokenFileShowsItsMessageThenTheDialogInItsFolder) {
  testing::TempDir dir;
  const std::string broken = dir.File("broken.bmp");
  std::ofstream(broken) << "BM this is not a bitmap";
  std::filesystem::copy_file("samples/texcube.bmp", dir.File("beside.bmp"));
  StartWithDialog({broken});
  const auto message = WaitForWindow(viewer_->pid(), "^Cannot Open Texture$", kAppear);
  ASSERT_TRUE(message) << viewer_->Stderr();
  EXPECT_NE(viewer_->Stderr().find(broken), std::string::npos) << viewer_->Stderr();
  PressKeys(*message, "Return");
  const WindowId dialog = WaitForDialog();
  ASSERT_NE(dialog, 0u) << "no dialog after the message";
  OpenByName(dialog, "beside.bmp");
  WaitForCube();
}

// Closing the main window while the dialog is up ends the program at once
// without loading anything. The close comes once the dialog is drawn, as a
// person's does: FLTK 1.3 loses a request that arrives in the moment GTK's
// chooser is being mapped, before its loop runs.
TEST_P(DialogGuiTest, ClosingTheWindowWhileTheDialogIsOpenEndsWithStatusZero) {
  StartWithDialog({});
  const WindowId dialog = WaitForDialog();
  ASSERT_NE(dialog, 0u);
  const auto window = WaitForWindow(viewer_->pid(), kMainWindow, kAppear);
  ASSERT_TRUE(window);
  ASSERT_TRUE(DialogSettles(dialog));
  SendDeleteWindow(*window);
  EXPECT_EQ(viewer_->WaitForExit(5s), 0) << Diagnosis();
  EXPECT_EQ(GlxContexts(), 0) << "nothing was loaded, so no context was made";
}

// Dead keys and compose sequences become letters only through the X input
// method, which start-up leaves closed until the dialog is built; FLTK's own
// chooser is the one that depends on it (GTK's brings its own).
class ComposeGuiTest : public DialogGuiTest {};
INSTANTIATE_TEST_SUITE_P(Choosers, ComposeGuiTest, ::testing::Values(Chooser::FltkOwn),
                         [](const auto&) { return "FltkOwn"; });

TEST_P(ComposeGuiTest, DeadKeyAndComposeSequenceTypeAccentedLettersInTheFileName) {
  const texcube::testing::TempDir dir;
  const std::string broken = dir.Write("broken.bmp", {'B', 'M'});
  std::filesystem::copy_file("samples/texcube.bmp", dir.File("cubé-á.bmp"));
  // The only UTF-8 locale a bare Debian has; no input method server. After
  // the failure the dialog opens in the broken file's folder, beside the copy.
  StartWithDialog({broken}, {"LC_ALL=C.UTF-8", "XMODIFIERS="});

  const auto message = WaitForWindow(viewer_->pid(), "^Cannot Open Texture$", kAppear);
  ASSERT_TRUE(message) << viewer_->Stderr();
  // The pointer off every window, as for a user who types at once: FLTK
  // opens an input method when the pointer enters, so this checks that the
  // dialog has it before.
  ASSERT_TRUE(Xdotool("mousemove 0 0"));
  PressKeys(*message, "Return");
  const auto dialog = WaitForWindow(viewer_->pid(), kDialog, kAppear);
  ASSERT_TRUE(dialog) << "no dialog after the message";
  // xdotool maps dead_acute and Multi_key to a spare key code for the press.
  PressKeys(*dialog, "c u b dead_acute e minus Multi_key apostrophe a period b m p Return");
  SCOPED_TRACE("opening the copy typed as cubé-á.bmp");
  WaitForCube();
  EXPECT_TRUE(WaitForNoWindow(viewer_->pid(), kDialog, 5s));
}

// Needs a server of its own: the shared one has GLX.
TEST_F(ViewerGuiTest, ServerWithoutGlxGivesTheFatalErrorBoxAndStatusOne) {
  PrivateXvfb no_glx("-extension GLX");
  Start({"samples/texcube.bmp"}, {"DISPLAY=" + no_glx.display()});
  const auto box = WaitForWindow(viewer_->pid(), "^Fatal Error In texcube$", kAppear,
                                 no_glx.display());
  ASSERT_TRUE(box) << viewer_->Stderr() << "\nXvfb: " << no_glx.Log();
  EXPECT_TRUE(viewer_->Running()) << "the box waits for OK";
  PressKeys(*box, "Return", no_glx.display());
  EXPECT_EQ(viewer_->WaitForExit(5s), 1);
  EXPECT_NE(viewer_->Stderr().find("Fatal Error: Could not retrieve pixel format!"),
            std::string::npos)
      << viewer_->Stderr();
  EXPECT_EQ(GlxContexts(), 0);
}

}  // namespace
}  // namespace texcube::test
