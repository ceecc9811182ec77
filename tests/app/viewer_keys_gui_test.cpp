// The viewer's keys and wheel on the real binary under the shared Xvfb: every
// key is pressed with xdotool and judged by what the window shows. Polls
// with deadlines; no fixed sleeps.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/app/x_tools.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;
using texcube::testing::TempDir;

constexpr auto kDeadline = 10s;

struct Centre {
  double x, y;
};
Centre LitCentre(const Image& image) {
  const Box box = LitBox(image);
  return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
}

struct Size {
  int width = 0, height = 0;
};
Size WindowSize(WindowId window) {
  std::string out;
  if (!Xdotool("getwindowgeometry --shell " + std::to_string(window), &out)) return {};
  Size size;
  const auto value = [&](const char* name) {
    const auto at = out.find(name);
    return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + std::strlen(name));
  };
  size.width = value("WIDTH=");
  size.height = value("HEIGHT=");
  return size;
}

// A PNG file's pixels as RGB, top row first.
std::optional<Image> ReadPng(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGB;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) return std::nullopt;
  return image;
}

std::vector<std::string> Screenshots(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // A shot being written is a temporary file beside its name until it is complete.
    const bool finished = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    if (name.rfind("texcube-", 0) == 0 && finished) found.push_back(entry.path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

class ViewerKeysGuiTest : public ::testing::Test {
 protected:
  // The sample, copied so that screenshots land beside it in a folder of the
  // test's own (ChildProcess gives the viewer a fresh HOME).
  void SetUp() override {
    picture_ = folder_.File("texcube.bmp");
    std::filesystem::copy_file("samples/texcube.bmp", picture_);
    viewer_ = std::make_unique<ChildProcess>(TEXCUBE_BINARY, std::vector<std::string>{picture_});
    const auto window = WaitForWindow(viewer_->pid(), "^texcube$", 15s);
    ASSERT_TRUE(window) << viewer_->Stderr();
    window_ = *window;
    start_ = ScreenshotUntil(window_, [](const Image& i) { return LitPixels(i) > 2000; });
    ASSERT_GT(LitPixels(start_), 2000) << viewer_->Stderr();
  }

  void Key(const std::string& keys) { PressKeys(window_, keys); }

  // The next picture that differs from the one given, once it holds still.
  Image ChangedFrom(const Image& from) {
    Image previous = from;
    return ScreenshotUntil(window_, [&](const Image& i) {
      const bool settled = i != from && i == previous;
      previous = i;
      return settled;
    });
  }

  bool BackTo(const Image& expected) {
    return ScreenshotUntil(window_, [&](const Image& i) { return i == expected; }) == expected;
  }

  std::string Diagnosis() const { return "stderr: " + viewer_->Stderr(); }

  // Closing ends the run cleanly (under the sanitizers: without a leak).
  void ExpectCleanClose() {
    SendDeleteWindow(window_);
    EXPECT_EQ(viewer_->WaitForExit(10s), 0) << Diagnosis();
  }

  TempDir folder_;
  std::string picture_;
  std::unique_ptr<ChildProcess> viewer_;
  WindowId window_ = 0;
  Image start_;
};

// Each turn moves the cube's picture towards its side of the window, each
// scale key grows or shrinks it; Home or R brings back the first frame.
TEST_F(ViewerKeysGuiTest, TurnAndScaleKeysChangeTheViewAndResetUndoesThem) {
  const Centre centre = LitCentre(start_);
  const int area = LitPixels(start_);
  const struct {
    const char* action;  // xdotool commands
    std::function<bool(const Image&)> expected;
    const char* reset;
  } cases[] = {
      {"key Right", [&](const Image& i) { return LitCentre(i).x > centre.x + 2; }, "Home"},
      {"key Left", [&](const Image& i) { return LitCentre(i).x < centre.x - 2; }, "r"},
      {"key Up", [&](const Image& i) { return LitCentre(i).y < centre.y - 2; }, "R"},
      {"key Down", [&](const Image& i) { return LitCentre(i).y > centre.y + 2; }, "Home"},
      {"key shift+Right", [&](const Image& i) { return LitCentre(i).x >= centre.x; }, "Home"},
      {"key plus", [&](const Image& i) { return LitPixels(i) > area * 11 / 10; }, "Home"},
      {"key equal", [&](const Image& i) { return LitPixels(i) > area * 11 / 10; }, "Home"},
      {"key KP_Add", [&](const Image& i) { return LitPixels(i) > area * 11 / 10; }, "Home"},
      {"key minus", [&](const Image& i) { return LitPixels(i) < area * 9 / 10; }, "Home"},
      {"key KP_Subtract", [&](const Image& i) { return LitPixels(i) < area * 9 / 10; }, "Home"},
      {"click 4", [&](const Image& i) { return LitPixels(i) > area * 11 / 10; }, "Home"},
      {"click --repeat 2 5", [&](const Image& i) { return LitPixels(i) < area * 8 / 10; }, "Home"},
  };
  const std::string w = std::to_string(window_);
  for (const auto& c : cases) {
    // The pointer leaves the cube afterwards, so the texel readout is off the
    // frames compared.
    ASSERT_TRUE(Xdotool("windowfocus --sync " + w + " mousemove --window " + w + " 162 153 " +
                        c.action + " mousemove --window " + w + " 2 2"));
    const Image changed = ChangedFrom(start_);
    EXPECT_TRUE(c.expected(changed)) << c.action << "; " << Diagnosis();
    Key(c.reset);
    EXPECT_TRUE(BackTo(start_)) << c.reset << " after " << c.action << "; " << Diagnosis();
  }
}

// Home stops a spin, and brings back a cube that a Shift+drag down by the
// whole window height shrank to nothing.
TEST_F(ViewerKeysGuiTest, HomeStopsASpinAndUndoesAScaleOfZero) {
  const std::string w = std::to_string(window_);
  // Each drag ends with the pointer off the cube: no texel readout in the frames.
  ASSERT_TRUE(Xdotool("mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
                      " 182 158 mousemove --window " + w + " 202 163 mouseup 1 mousemove --window " +
                      w + " 2 2"));
  ASSERT_NE(ScreenshotUntil(window_, [&](const Image& i) { return i != start_; }), start_)
      << "no spin; " << Diagnosis();
  Key("Home");
  EXPECT_TRUE(BackTo(start_)) << Diagnosis();
  EXPECT_EQ(Screenshot(window_), start_) << "the spin goes on after Home";

  ASSERT_TRUE(Xdotool("keydown shift mousemove --window " + w + " 162 0 mousedown 1 " +
                      "mousemove --window " + w + " 162 306 mouseup 1 keyup shift " +
                      "mousemove --window " + w + " 2 2"));
  const Image gone = ScreenshotUntil(window_, [](const Image& i) { return LitPixels(i) == 0; });
  ASSERT_EQ(LitPixels(gone), 0) << "the drag did not scale to zero; " << Diagnosis();
  Key("Home");
  EXPECT_TRUE(BackTo(start_)) << Diagnosis();
}

// Like any resize, the first one sets the perspective projection, so the
// window's size comes back with a frame of its own, the same every time.
TEST_F(ViewerKeysGuiTest, FullscreenCoversTheScreenAndEscapeComesBack) {
  const struct {
    const char* enter;
    const char* leave;
  } cases[] = {{"F11", "Escape"}, {"f", "F11"}, {"F", "f"}};
  std::optional<Image> windowed;
  for (const auto& c : cases) {
    Key(c.enter);
    const Image full = ScreenshotUntil(window_, [](const Image& i) { return i.width == 1600; });
    EXPECT_EQ(full.width, 1600) << c.enter << "; " << Diagnosis();
    EXPECT_EQ(full.height, 1200);
    EXPECT_GT(LitPixels(full), 2000) << "the cube is drawn in fullscreen too";
    Key(c.leave);
    ScreenshotUntil(window_, [](const Image& i) { return i.width == 325; });
    EXPECT_EQ(WindowSize(window_).width, 325) << c.leave << " after " << c.enter;
    EXPECT_EQ(WindowSize(window_).height, 306);
    if (!windowed) windowed = ChangedFrom(full);
    EXPECT_TRUE(BackTo(*windowed)) << c.leave << " after " << c.enter << "; " << Diagnosis();
  }
  Key("Escape");
  EXPECT_FALSE(viewer_->WaitForExit(300ms)) << "Escape outside fullscreen closed the viewer";
  EXPECT_EQ(Screenshot(window_), *windowed);
  EXPECT_EQ(WindowSize(window_).width, 325);
  ExpectCleanClose();
}

// The saved pixels are the cube as the window shows it, without what is drawn
// over it: a second shot within the first one's five seconds leaves out its
// report, and a shot with the help shown leaves out the panel.
TEST_F(ViewerKeysGuiTest, F12SavesTheCubeAsShownWithoutTheMessageLineOrTheHelp) {
  Key("Right");
  const Image cube = ChangedFrom(start_);
  std::vector<std::string> earlier;
  for (const char* over : {"nothing", "the first shot's report", "the help"}) {
    if (over == std::string("the help")) {
      Key("F1");
      ChangedFrom(Screenshot(window_));
    }
    const Image before = Screenshot(window_);
    Key("F12");
    const std::size_t count = earlier.size() + 1;
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (Screenshots(folder_.path()).size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    const auto files = Screenshots(folder_.path());
    ASSERT_EQ(files.size(), count) << over << "; " << Diagnosis();
    // "-2.png" sorts before ".png": the new file is the one not seen before.
    const std::string file = *std::find_if(files.begin(), files.end(), [&](const std::string& f) {
      return std::find(earlier.begin(), earlier.end(), f) == earlier.end();
    });
    earlier = files;
    const std::string name = std::filesystem::path(file).filename().string();
    EXPECT_TRUE(name.size() == 27 || name.size() == 29) << name;  // texcube-YYYYMMDD-HHMMSS[-N].png
    const auto saved = ReadPng(file);
    ASSERT_TRUE(saved) << file;
    EXPECT_EQ(*saved, cube) << over << " is left out of " << file;
    // The report comes once the file is in place: on stderr, then on screen.
    ChangedFrom(before);
    EXPECT_NE(viewer_->Stderr().find(file), std::string::npos) << Diagnosis();
  }
  ExpectCleanClose();
}

TEST_F(ViewerKeysGuiTest, F1AndQuestionMarkShowAndHideTheHelp) {
  for (const char* key : {"F1", "question"}) {
    Key(key);
    const Image help = ChangedFrom(start_);
    // The panel sits in the top-left corner, where the cube leaves black.
    Image corner;
    corner.width = 80;
    corner.height = 40;
    for (int y = 8; y < 48; ++y) {
      const auto row = help.rgb.begin() + 3 * (y * help.width + 8);
      corner.rgb.insert(corner.rgb.end(), row, row + 3 * 80);
    }
    EXPECT_GT(LitPixels(corner), 50) << key << ": no text in the corner; " << Diagnosis();
    Key(key);
    EXPECT_TRUE(BackTo(start_)) << "hidden again, nothing of it is left; " << Diagnosis();
  }
  Key("F1");
  ChangedFrom(start_);
  ExpectCleanClose();
}

}  // namespace
}  // namespace texcube::test
