// Changing the picture while the real viewer runs: the dialog again, a drop,
// stepping through a folder, reloading a rewritten file, and what survives a
// change. Each test gets a fresh HOME and a folder of pictures of its own;
// every wait polls with a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/x_tools.h"
#include "tests/app/xdnd_drop.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/child_process.h"
#include "tests/support/fresh_home.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

const std::string kViewer = TEXCUBE_BINARY;
constexpr auto kAppear = 15s;
constexpr auto kChange = 20s;  // a 4096 x 4096 picture under AddressSanitizer takes a while

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
constexpr Rgb kRed{220, 40, 40};
constexpr Rgb kGreen{40, 200, 60};
constexpr Rgb kBlue{40, 60, 220};

// A 24-bit BMP of one colour.
Bytes SolidBmp(int width, int height, Rgb c) {
  testing::BmpParts parts;
  parts.width = width;
  parts.height = height;
  const std::size_t stride = (3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  parts.pixels.assign(stride * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &parts.pixels[stride * y + 3 * static_cast<std::size_t>(x)];
      p[0] = static_cast<std::uint8_t>(c.b);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.r);
    }
  }
  return testing::BuildBmp(parts);
}

Rgb Centre(const Image& image) {
  const std::uint8_t* p =
      &image.rgb[3 * (static_cast<std::size_t>(image.height / 2) * image.width + image.width / 2)];
  return {p[0], p[1], p[2]};
}

// Which pixels the cube covers: its outline on screen, whatever the colour.
std::vector<bool> Silhouette(const Image& image) {
  std::vector<bool> lit;
  for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
    lit.push_back(image.rgb[i] + image.rgb[i + 1] + image.rgb[i + 2] > 48);
  }
  return lit;
}

// The rows above the message line at the bottom of the window.
std::vector<std::uint8_t> AboveMessageLine(const Image& image) {
  const std::size_t rows = static_cast<std::size_t>(image.height) * 8 / 10;
  return {image.rgb.begin(), image.rgb.begin() + static_cast<long>(3 * rows * image.width)};
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

long StatusKiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// The resident size once it holds still: the neighbour read ahead after a
// change may still be decoding when the frame is already on screen, and a
// reading taken half-way through would count its texels as growth.
long SettledResidentKiB(pid_t pid) {
  long last = StatusKiB(pid, "VmRSS");
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long now = StatusKiB(pid, "VmRSS");
    if (std::labs(now - last) < 256) return now;
    last = now;
  }
  return last;
}

class PictureChangeGuiTest : public ::testing::Test {
 protected:
  // FLTK's own chooser, whose name field starts with the folder it opens in.
  void SetUp() override { home_.UseFltkOwnChooser(); }

  std::string Picture(const std::string& name, const Bytes& bytes) { return pics_.Write(name, bytes); }

  void Start(const std::string& picture, const std::vector<std::string>& env = {}) {
    std::vector<std::string> all = home_.Environment();
    all.insert(all.end(), env.begin(), env.end());
    viewer_ = std::make_unique<ChildProcess>(kViewer, std::vector<std::string>{picture}, all);
    const auto window = WaitForWindow(viewer_->pid(), "^texcube$", kAppear);
    ASSERT_TRUE(window) << "no main window: " << viewer_->Stderr();
    window_ = *window;
  }

  Image ShotUntil(const std::function<bool(const Image&)>& done,
                  std::chrono::milliseconds timeout = kChange) {
    return ScreenshotUntil(window_, done, timeout);
  }

  // Whether the cube comes to show colour c.
  bool Shows(Rgb c) {
    return Centre(ShotUntil([&](const Image& i) { return Centre(i) == c; })) == c;
  }

  bool StderrSays(const std::string& part, int times = 1) {
    const auto deadline = std::chrono::steady_clock::now() + kChange;
    while (Count(viewer_->Stderr(), part) < times) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  // Screenshots until two in a row are equal; returns the settled one.
  Image Settled() {
    Image previous = Screenshot(window_);
    return ShotUntil([&](const Image& i) {
      const bool same = i == previous;
      previous = i;
      return same;
    });
  }

  void Press(const std::string& keys) { PressKeys(window_, keys); }

  // Whether what the window shows changes within 5 s: the cube turns.
  bool Turning() {
    const Image first = Screenshot(window_);
    return ShotUntil([&](const Image& i) { return i != first; }, 5s) != first;
  }

  // A click stops the spin where it is.
  void StopSpin() {
    ASSERT_TRUE(Xdotool("mousemove --window " + std::to_string(window_) +
                        " 100 100 mousedown 1 mouseup 1"));
  }

  void Drag() {
    const std::string w = std::to_string(window_);
    ASSERT_TRUE(Xdotool("mousemove --window " + w + " 162 153 mousedown 1 mousemove --window " + w +
                        " 182 168 mousemove --window " + w + " 202 183 mouseup 1"));
  }

  std::string Diagnosis() {
    return std::string(viewer_->Running() ? "running" : "ended") + "; stderr: " + viewer_->Stderr();
  }

  testing::FreshHome home_;
  testing::TempDir pics_;
  std::unique_ptr<ChildProcess> viewer_;
  WindowId window_ = 0;
};

TEST_F(PictureChangeGuiTest, CtrlOCancelledKeepsThePictureAndOOpensAnotherFromItsFolder) {
  Start(Picture("red.bmp", SolidBmp(8, 8, kRed)));
  Picture("green.bmp", SolidBmp(8, 8, kGreen));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  Press("ctrl+o");
  auto dialog = WaitForWindow(viewer_->pid(), "^Open Bitmap$", kAppear);
  ASSERT_TRUE(dialog) << Diagnosis();
  PressKeys(*dialog, "Escape");
  ASSERT_TRUE(WaitForNoWindow(viewer_->pid(), "^Open Bitmap$", 5s));
  EXPECT_TRUE(viewer_->Running()) << "a cancel after start-up does not quit";
  EXPECT_TRUE(Shows(kRed)) << Diagnosis();

  Press("o");
  dialog = WaitForWindow(viewer_->pid(), "^Open Bitmap$", kAppear);
  ASSERT_TRUE(dialog) << Diagnosis();
  TypeInto(*dialog, "green.bmp");  // after the folder the dialog opened in
  PressKeys(*dialog, "Return");
  EXPECT_TRUE(Shows(kGreen)) << Diagnosis();
}

TEST_F(PictureChangeGuiTest, ADropOpensTheFirstFileOfTheList) {
  Start(Picture("red.bmp", SolidBmp(8, 8, kRed)));
  const std::string green = Picture("green picture.bmp", SolidBmp(8, 8, kGreen));
  Picture("blue.bmp", SolidBmp(8, 8, kBlue));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  const std::string encoded = pics_.path() + "/green%20picture.bmp";
  const std::string failure = DropUriList(
      window_, "file://" + encoded + "\r\nfile://" + pics_.path() + "/blue.bmp\r\n", kAppear);
  ASSERT_EQ(failure, "") << Diagnosis();
  EXPECT_TRUE(Shows(kGreen)) << Diagnosis();
}

// A drop that hands over nothing at all is answered, so the source is not
// left waiting, and says so like a drop without a file.
TEST_F(PictureChangeGuiTest, AnEmptyDropIsAnsweredAndSaysItHeldNoFile) {
  Start(Picture("red.bmp", SolidBmp(8, 8, kRed)));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  EXPECT_EQ(DropUriList(window_, "", kAppear), "") << Diagnosis();
  EXPECT_TRUE(StderrSays("The drop held no local file")) << Diagnosis();
  const std::string failure =
      DropUriList(window_, "file://" + Picture("green.bmp", SolidBmp(8, 8, kGreen)) + "\r\n", kAppear);
  EXPECT_EQ(failure, "") << Diagnosis();
  EXPECT_TRUE(Shows(kGreen)) << "the next drop works: " << Diagnosis();
}

TEST_F(PictureChangeGuiTest, StepsThroughTheFolderInNaturalOrderSkippingABrokenFile) {
  Start(Picture("pic1.bmp", SolidBmp(8, 8, kRed)));
  Picture("pic2.bmp", {'B', 'M', 'x'});
  Picture("pic10.bmp", SolidBmp(8, 8, kGreen));
  Picture("notes.txt", {'n', 'o'});
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  Press("Next");
  EXPECT_TRUE(Shows(kGreen)) << "pic2 is skipped: " << Diagnosis();
  EXPECT_TRUE(StderrSays("Skipped \"pic2.bmp\"")) << Diagnosis();
  Press("space");
  EXPECT_TRUE(Shows(kRed)) << "wraps around to pic1: " << Diagnosis();
  Press("BackSpace");
  EXPECT_TRUE(Shows(kGreen)) << "back, wrapping to pic10: " << Diagnosis();
  Press("Prior");
  EXPECT_TRUE(Shows(kRed)) << Diagnosis();
  EXPECT_TRUE(StderrSays("Skipped \"pic2.bmp\"", 2)) << Diagnosis();
}

// Each of these 69-byte files claims 32768 x 8192 pixels, 768 MiB of RGB:
// refused from their length, they cost nothing to step over.
TEST_F(PictureChangeGuiTest, StepsOverPngsThatClaimMoreThanTheyHoldWithoutTheirAllocation) {
  Start(Picture("a.bmp", SolidBmp(8, 8, kRed)));
  const Bytes lying =
      testing::RestatePngSize(testing::EncodePng({1, 1, 8, 2, {1, 2, 3}, {}}), 32768, 8192);
  for (int i = 10; i < 22; ++i) Picture("b" + std::to_string(i) + ".png", lying);
  Picture("c.bmp", SolidBmp(8, 8, kGreen));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  Press("Next");
  EXPECT_TRUE(Shows(kGreen)) << Diagnosis();
  EXPECT_TRUE(StderrSays("the file is truncated", 12)) << Diagnosis();
  EXPECT_LT(StatusKiB(viewer_->pid(), "VmHWM"), 256 * 1024) << "KiB at the peak";
}

TEST_F(PictureChangeGuiTest, ReloadsAfterARewriteInPlaceAndAfterARenameOver) {
  const std::string path = Picture("live.bmp", SolidBmp(8, 8, kRed));
  Start(path);
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  Picture("live.bmp", SolidBmp(8, 8, kGreen));
  EXPECT_TRUE(Shows(kGreen)) << "rewritten in place: " << Diagnosis();
  const std::string temporary = Picture(".live.bmp.new", SolidBmp(8, 8, kBlue));
  ASSERT_EQ(std::rename(temporary.c_str(), path.c_str()), 0);
  EXPECT_TRUE(Shows(kBlue)) << "renamed over: " << Diagnosis();
}

// How generated textures are remade: the output folder goes and comes back.
TEST_F(PictureChangeGuiTest, ReloadsAfterItsFolderIsRemovedAndMadeAgain) {
  const std::string out = pics_.File("out");
  std::filesystem::create_directory(out);
  Start(Picture("out/live.bmp", SolidBmp(8, 8, kRed)));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  std::filesystem::remove_all(out);
  std::filesystem::create_directory(out);
  Picture("out/live.bmp", SolidBmp(8, 8, kGreen));
  EXPECT_TRUE(Shows(kGreen)) << "the folder made again: " << Diagnosis();
  std::filesystem::remove_all(out);
  std::filesystem::create_directory(pics_.File("new"));
  Picture("new/live.bmp", SolidBmp(8, 8, kBlue));
  std::filesystem::rename(pics_.File("new"), out);
  EXPECT_TRUE(Shows(kBlue)) << "a folder renamed into its place: " << Diagnosis();
  Picture("out/live.bmp", SolidBmp(8, 8, kRed));
  EXPECT_TRUE(Shows(kRed)) << "and watched from then on: " << Diagnosis();
}

TEST_F(PictureChangeGuiTest, ALinkReloadsWhenItsTargetIsRewritten) {
  std::filesystem::create_directory(pics_.File("targets"));
  const std::string target = Picture("targets/real.bmp", SolidBmp(8, 8, kRed));
  const std::string link = pics_.File("link.bmp");
  std::filesystem::create_symlink(target, link);
  Start(link);
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  Picture("targets/real.bmp", SolidBmp(8, 8, kGreen));
  EXPECT_TRUE(Shows(kGreen)) << "the target rewritten: " << Diagnosis();
  std::filesystem::remove(link);
  std::filesystem::create_symlink(Picture("other.bmp", SolidBmp(8, 8, kBlue)), link);
  EXPECT_TRUE(Shows(kBlue)) << "the link pointed elsewhere: " << Diagnosis();
}

TEST_F(PictureChangeGuiTest, AFailedReloadKeepsTheOldPictureSaysWhyAndKeepsWatching) {
  Start(Picture("live.bmp", SolidBmp(8, 8, kRed)));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  const Image before = Settled();
  Picture("live.bmp", {'B', 'M', 'b', 'r', 'o', 'k', 'e', 'n'});
  ASSERT_TRUE(StderrSays("Could not open")) << Diagnosis();
  EXPECT_NE(viewer_->Stderr().find("live.bmp"), std::string::npos) << Diagnosis();
  const Image after = ShotUntil([&](const Image& i) { return i != before; }, 5s);
  EXPECT_NE(after, before) << "the message line shows";
  EXPECT_EQ(AboveMessageLine(after), AboveMessageLine(before)) << "the cube is as it was";
  EXPECT_EQ(ShotUntil([&](const Image& i) { return i == before; }, 15s), before)
      << "the line goes after a few seconds";
  Press("F5");
  EXPECT_TRUE(StderrSays("Could not open", 2)) << "F5 tries again: " << Diagnosis();
  Picture("live.bmp", SolidBmp(8, 8, kGreen));
  EXPECT_TRUE(Shows(kGreen)) << "still watching: " << Diagnosis();
}

TEST_F(PictureChangeGuiTest, OrientationScaleAndSpinSurviveAChange) {
  Start(Picture("a.bmp", SolidBmp(8, 8, kRed)));
  Picture("b.bmp", SolidBmp(8, 8, kGreen));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  const Image start = Settled();
  Drag();
  // The turn happens on the loop passes after the drag: wait for one.
  ASSERT_NE(ShotUntil([&](const Image& i) { return i != start; }, 5s), start) << Diagnosis();
  StopSpin();
  const Image turned = Settled();
  ASSERT_NE(Silhouette(turned), Silhouette(start)) << "the drag turned the cube";
  Press("Next");
  const Image changed = ShotUntil([&](const Image& i) { return Centre(i) == kGreen; });
  ASSERT_EQ(Centre(changed), kGreen) << Diagnosis();
  EXPECT_EQ(Silhouette(changed), Silhouette(turned)) << "the same outline: same orientation and scale";

  Drag();
  Press("Next");
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  EXPECT_TRUE(Turning()) << "still spinning after the change";
}

// A picture over one slice reaches a spinning cube over several frames;
// the frames go on meanwhile, and the spin after it. Stopped half way, the
// rest goes up with the cube standing still.
TEST_F(PictureChangeGuiTest, ABigPictureReachesASpinningCubeInSlicesAndTheSpinGoesOn) {
  Start(Picture("a.bmp", SolidBmp(8, 8, kRed)));
  Picture("b.bmp", SolidBmp(2048, 2048, kGreen));
  Picture("c.bmp", SolidBmp(2048, 2048, kBlue));
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  Drag();
  Press("Next");
  ASSERT_TRUE(Shows(kGreen)) << Diagnosis();
  EXPECT_TRUE(Turning()) << "still spinning after the change";
  Press("Next");
  StopSpin();
  EXPECT_TRUE(Shows(kBlue)) << Diagnosis();
}

TEST_F(PictureChangeGuiTest, MemoryDoesNotGrowOverRepeatedChanges) {
  Picture("big.bmp", SolidBmp(4096, 4096, kBlue));
  // AddressSanitizer would hold freed blocks back and look like growth.
  const char* asan = std::getenv("ASAN_OPTIONS");
  Start(Picture("small.bmp", SolidBmp(256, 256, kRed)),
        {std::string("ASAN_OPTIONS=") + (asan ? asan + std::string(":") : "") + "quarantine_size_mb=0"});
  ASSERT_TRUE(Shows(kRed)) << Diagnosis();
  auto change_to = [&](Rgb c) {
    Press("Next");
    ASSERT_TRUE(Shows(c)) << Diagnosis();
  };
  change_to(kBlue);
  change_to(kRed);
  const long peak = StatusKiB(viewer_->pid(), "VmHWM");
  const long resident = SettledResidentKiB(viewer_->pid());
  for (int i = 0; i < 5; ++i) {
    change_to(kBlue);
    change_to(kRed);
  }
  // A picture kept each time would add 48 MiB a change; half of one leaves
  // room for the allocators' own caches, which the sanitizers' are not shy of.
  constexpr long kHalfAPictureKiB = 24 * 1024;
  EXPECT_LT(StatusKiB(viewer_->pid(), "VmHWM") - peak, kHalfAPictureKiB) << "KiB of peak growth";
  EXPECT_LT(SettledResidentKiB(viewer_->pid()) - resident, kHalfAPictureKiB)
      << "KiB of resident growth";
}

}  // namespace
}  // namespace texcube::test
