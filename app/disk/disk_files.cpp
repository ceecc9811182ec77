/*
 * Connects the viewer's file interface to the folder listing, the decoder and the screenshot
 * writer, and holds no state of its own. Paths are derived from the current picture's path on each
 * call, so a step or a screenshot follows whatever picture the caller names.
 */
#include "app/disk/disk_files.h"

#include <unistd.h>

#include <ctime>

#include "app/disk/screenshot_file.h"
#include "files/folder_listing.h"
#include "texture/picture_extensions.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

Timestamp Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Absolute, so the report says where the file is whatever folder the
// viewer was started from.
std::string ScreenshotFolderFor(const std::string& picture_path) {
  const std::string folder = picture_path.empty() ? picture_path : FolderOf(AbsolutePath(picture_path));
  const std::string working = WorkingFolder();
  // Creating a file in a folder takes both write and search permission, hence the two flags. The
  // working folder falls back to "." when it is not known.
  return ScreenshotFolder(folder, working.empty() ? "." : working, [](const std::string& f) {
    return ::access(f.c_str(), W_OK | X_OK) == 0;
  });
}

}  // namespace

TextureImage DiskFiles::Read(const std::string& path) { return ReadTextureFile(path); }

std::vector<std::string> DiskFiles::StepCandidates(const std::string& current,
                                                   StepDirection direction) {
  // Qualified because the method hides the free function of the same name. The listing gives bare
  // names, which the loop turns into paths beside the current picture, in the same order.
  std::vector<std::string> paths = texcube::StepCandidates(
      ListFolder(FolderOf(current)), NameOf(current), direction, HasPictureExtension);
  for (std::string& name : paths) name = SiblingPath(current, name);
  return paths;
}

std::vector<std::string> DiskFiles::FolderPictures(const std::string& folder) {
  return PictureNamesIn(folder);
}

std::string DiskFiles::SaveScreenshot(const TextureImage& frame, const std::string& picture_path) {
  return SaveScreenshotFile(frame, ScreenshotFolderFor(picture_path), Now());
}

}  // namespace texcube
