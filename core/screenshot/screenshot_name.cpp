/*
 * Turns a local time into a screenshot path without touching the disk itself: the test of the
 * folder and the claim on a name are callbacks of the caller. ScreenshotPath offers numbered names
 * in turn until one is taken.
 */
#include "core/screenshot/screenshot_name.h"

#include <cstdio>
#include <stdexcept>

namespace texcube {
namespace {

constexpr int kMostShotsASecond = 9999;

std::string Join(const std::string& folder, const std::string& name) {
  // An empty folder leaves the name relative, and "/" gets no second slash.
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

std::string ScreenshotStem(const Timestamp& t) {
  char text[64];
  std::snprintf(text, sizeof text, "texcube-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

std::string ScreenshotFolder(const std::string& picture_folder, const std::string& working_folder,
                             const std::function<bool(const std::string& folder)>& writable) {
  // The empty check comes first, so writable never sees an empty path; working_folder is returned
  // without being tested.
  if (picture_folder.empty() || !writable(picture_folder)) return working_folder;
  return picture_folder;
}

std::string ScreenshotName(const std::string& folder, const Timestamp& t, int n) {
  const std::string stem = ScreenshotStem(t);
  return Join(folder, n == 1 ? stem + ".png" : stem + "-" + std::to_string(n) + ".png");
}

std::string ScreenshotPath(const std::string& folder, const Timestamp& t,
                           const std::function<bool(const std::string& path)>& take) {
  for (int n = 1; n <= kMostShotsASecond; ++n) {
    const std::string path = ScreenshotName(folder, t, n);
    if (take(path)) return path;
  }
  throw std::runtime_error("no free screenshot name for " + ScreenshotName(folder, t, 1));
}

}  // namespace texcube
