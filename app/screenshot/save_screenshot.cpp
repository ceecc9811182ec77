#include "app/screenshot/save_screenshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/overlay/message_line.h"
#include "writing/png_file.h"
#include "core/screenshot/screenshot_name.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

Timestamp Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Absolute, so the report says where the file is whatever folder the
// viewer was started from.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::string WorkingFolder() {
  std::error_code error;
  const auto cwd = std::filesystem::current_path(error);
  return error ? std::string(".") : cwd.string();
}

std::string NextScreenshotPath(const std::string& picture_path) {
  const ScreenshotFolders folders{
      [](const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; },
      [](const std::string& path) {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0;
      }};
  const std::string folder = picture_path.empty() ? picture_path : FolderOf(Absolute(picture_path));
  return ScreenshotPath(folder, WorkingFolder(), Now(), folders);
}

}  // namespace

void SaveScreenshot(FrameCapture& capture, ViewerWindow& window, int width, int height,
                    const std::string& picture_path) {
  capture.Request(width, height);
  window.DrawFrame();
  if (!capture.taken()) {
    capture.Clear();
    ShowMessageLine("Could not read the frame back for a screenshot");
    return;
  }
  try {
    const std::string path = NextScreenshotPath(picture_path);
    WritePngFile(path, capture.frame());
    ShowMessageLine("Screenshot saved to " + path);
  } catch (const std::exception& error) {
    ShowMessageLine(std::string("Could not save the screenshot: ") + error.what());
  }
  capture.Clear();
}

}  // namespace texcube
