#include "app/disk/disk_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "core/screenshot/screenshot_name.h"
#include "files/folder_listing.h"
#include "texture/picture_extensions.h"
#include "texture/texture_file.h"
#include "writing/png_file.h"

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
std::string NextScreenshotPath(const std::string& picture_path) {
  const ScreenshotFolders folders{
      [](const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; },
      [](const std::string& path) {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0;
      }};
  const std::string folder = picture_path.empty() ? picture_path : FolderOf(AbsolutePath(picture_path));
  const std::string working = WorkingFolder();
  return ScreenshotPath(folder, working.empty() ? "." : working, Now(), folders);
}

}  // namespace

TextureImage DiskFiles::Read(const std::string& path) { return ReadTextureFile(path); }

std::vector<std::string> DiskFiles::StepCandidates(const std::string& current,
                                                   StepDirection direction) {
  std::vector<std::string> paths = texcube::StepCandidates(
      ListFolder(FolderOf(current)), NameOf(current), direction, HasPictureExtension);
  for (std::string& name : paths) name = SiblingPath(current, name);
  return paths;
}

std::vector<std::string> DiskFiles::FolderPictures(const std::string& folder) {
  std::vector<std::string> names = ListFolder(folder);
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& name) { return !HasPictureExtension(name); }),
              names.end());
  return names;
}

std::string DiskFiles::SaveScreenshot(const TextureImage& frame, const std::string& picture_path) {
  const std::string path = NextScreenshotPath(picture_path);
  WritePngFile(path, frame);
  return path;
}

}  // namespace texcube
