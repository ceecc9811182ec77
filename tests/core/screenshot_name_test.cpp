#include "core/screenshot/screenshot_name.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace texcube {
namespace {

constexpr Timestamp kMorning{2026, 12, 22, 7, 5, 3};

// A file system of a few folders and files.
struct FakeFolders {
  std::set<std::string> writable;
  std::set<std::string> files;
  ScreenshotFolders Query() const {
    return {[this](const std::string& f) { return writable.count(f) > 0; },
            [this](const std::string& p) { return files.count(p) > 0; }};
  }
};

TEST(ScreenshotName, StemIsTheLocalTimeWithZeroPadding) {
  EXPECT_EQ(ScreenshotStem(kMorning), "texcube-20261222-070503");
  EXPECT_EQ(ScreenshotStem({2027, 1, 2, 23, 59, 59}), "texcube-20270102-235959");
}

TEST(ScreenshotName, GoesBesideThePictureWhenThatFolderIsWritable) {
  const FakeFolders fs{{"/pics", "/work"}, {}};
  EXPECT_EQ(ScreenshotPath("/pics", "/work", kMorning, fs.Query()),
            "/pics/texcube-20261222-070503.png");
}

TEST(ScreenshotName, FallsBackToTheWorkingFolder) {
  const FakeFolders fs{{"/work"}, {}};
  EXPECT_EQ(ScreenshotPath("/usr/share", "/work", kMorning, fs.Query()),
            "/work/texcube-20261222-070503.png");
  EXPECT_EQ(ScreenshotPath("", "/work", kMorning, fs.Query()),
            "/work/texcube-20261222-070503.png")
      << "no picture known";
  EXPECT_EQ(ScreenshotPath("/", "/", kMorning, FakeFolders{{"/"}, {}}.Query()),
            "/texcube-20261222-070503.png");
}

TEST(ScreenshotName, LaterShotsInTheSameSecondCountFromTwo) {
  FakeFolders fs{{"/pics"}, {"/pics/texcube-20261222-070503.png"}};
  EXPECT_EQ(ScreenshotPath("/pics", "/w", kMorning, fs.Query()),
            "/pics/texcube-20261222-070503-2.png");
  fs.files.insert("/pics/texcube-20261222-070503-2.png");
  EXPECT_EQ(ScreenshotPath("/pics", "/w", kMorning, fs.Query()),
            "/pics/texcube-20261222-070503-3.png");
  // A gap is used again: the first free name wins.
  fs.files.erase("/pics/texcube-20261222-070503.png");
  EXPECT_EQ(ScreenshotPath("/pics", "/w", kMorning, fs.Query()),
            "/pics/texcube-20261222-070503.png");
}

TEST(ScreenshotName, GivesUpWhenEveryNameIsTaken) {
  const ScreenshotFolders all_taken{[](const std::string&) { return true; },
                                    [](const std::string&) { return true; }};
  EXPECT_THROW(ScreenshotPath("/pics", "/w", kMorning, all_taken), std::runtime_error);
}

}  // namespace
}  // namespace texcube
