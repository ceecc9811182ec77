#include "core/screenshot/screenshot_name.h"

#include <cstdio>
#include <stdexcept>

namespace texcube {
namespace {

constexpr int kMostShotsASecond = 9999;

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string NumberedName(const std::string& stem, int n) {
  return n == 1 ? stem + ".png" : stem + "-" + std::to_string(n) + ".png";
}

}  // namespace

std::string ScreenshotStem(const Timestamp& t) {
  char text[64];
  std::snprintf(text, sizeof text, "texcube-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

std::string ScreenshotPath(const std::string& picture_folder, const std::string& working_folder,
                           const Timestamp& t, const ScreenshotFolders& folders) {
  std::string folder = picture_folder.empty() ? working_folder : picture_folder;
  if (!folders.writable(folder)) folder = working_folder;
  const std::string stem = ScreenshotStem(t);
  for (int n = 1; n <= kMostShotsASecond; ++n) {
    const std::string path = Join(folder, NumberedName(stem, n));
    if (!folders.exists(path)) return path;
  }
  throw std::runtime_error("no free screenshot name for " + Join(folder, stem) + ".png");
}

}  // namespace texcube
