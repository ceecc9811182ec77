/*
 * Checks how a screenshot gets its path. The local time gives the stem, a writability callback
 * decides between the picture's folder and the working one, and a second callback claims candidate
 * names one after another until one is free. The callbacks stand in for the disk, so the tests can
 * see which names were tried and can make every claim fail.
 */
#include "core/screenshot/screenshot_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace texcube {
namespace {

constexpr Timestamp kMorning{2026, 12, 22, 7, 5, 3};

bool In(const std::set<std::string>& folders, const std::string& folder) {
  return folders.count(folder) > 0;
}

// The files of a folder; taking a name creates it, as the disk would.
struct FakeFolder {
  std::set<std::string> files;
  std::vector<std::string> tried;
  std::function<bool(const std::string&)> Take() {
    // The callback holds a pointer to this object, so the folder must outlive it. Since insert
    // reports false for a name already present, a claimed name is refused the next time it is
    // tried.
    return [this](const std::string& path) {
      tried.push_back(path);
      return files.insert(path).second;
    };
  }
};

TEST(ScreenshotName, StemIsTheLocalTimeWithZeroPadding) {
  EXPECT_EQ(ScreenshotStem(kMorning), "texcube-20261222-070503");
  EXPECT_EQ(ScreenshotStem({2027, 1, 2, 23, 59, 59}), "texcube-20270102-235959");
}

TEST(ScreenshotName, GoesBesideThePictureWhenThatFolderIsWritableElseInTheWorkingFolder) {
  const std::set<std::string> writable{"/pics", "/work"};
  const auto is_writable = [&writable](const std::string& f) { return In(writable, f); };
  EXPECT_EQ(ScreenshotFolder("/pics", "/work", is_writable), "/pics");
  EXPECT_EQ(ScreenshotFolder("/usr/share", "/work", is_writable), "/work");
  EXPECT_EQ(ScreenshotFolder("", "/work", is_writable), "/work") << "no picture known";
}

TEST(ScreenshotName, NumbersFromTwoAfterTheBareStem) {
  // Number 1 adds no suffix, and a folder that already ends in a slash, the root included, gets no
  // second one.
  const struct {
    std::string folder;
    int n;
    std::string name;
  } cases[] = {
      {"/pics", 1, "/pics/texcube-20261222-070503.png"},
      {"/pics/", 2, "/pics/texcube-20261222-070503-2.png"},
      {"/", 1, "/texcube-20261222-070503.png"},
      {"/pics", 9999, "/pics/texcube-20261222-070503-9999.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenshotName(c.folder, kMorning, c.n), c.name);
}

TEST(ScreenshotName, TakesTheFirstNameNobodyHasInOrder) {
  FakeFolder folder{{"/pics/texcube-20261222-070503.png"}, {}};
  EXPECT_EQ(ScreenshotPath("/pics", kMorning, folder.Take()),
            "/pics/texcube-20261222-070503-2.png");
  // The search starts again from the bare stem, so this call makes three attempts after the first
  // call's two, which gives the five entries below.
  EXPECT_EQ(ScreenshotPath("/pics", kMorning, folder.Take()),
            "/pics/texcube-20261222-070503-3.png");
  EXPECT_EQ(folder.tried, (std::vector<std::string>{"/pics/texcube-20261222-070503.png",
                                                    "/pics/texcube-20261222-070503-2.png",
                                                    "/pics/texcube-20261222-070503.png",
                                                    "/pics/texcube-20261222-070503-2.png",
                                                    "/pics/texcube-20261222-070503-3.png"}));
  // A gap is used again: the first free name wins.
  folder.files.erase("/pics/texcube-20261222-070503.png");
  EXPECT_EQ(ScreenshotPath("/pics", kMorning, folder.Take()),
            "/pics/texcube-20261222-070503.png");
}

TEST(ScreenshotName, GivesUpWhenEveryNameIsTaken) {
  int tries = 0;
  const auto all_taken = [&tries](const std::string&) {
    ++tries;
    return false;
  };
  EXPECT_THROW(ScreenshotPath("/pics", kMorning, all_taken), std::runtime_error);
  // The bare stem and the suffixes -2 to -9999 make 9999 attempts.
  EXPECT_EQ(tries, 9999);
}

}  // namespace
}  // namespace texcube
