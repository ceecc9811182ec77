/*
 * Takes paths apart, joins them and lists folders through std::filesystem. AbsolutePath and
 * WorkingFolder answer a failure with a fallback value, while ListFolder throws.
 */
#include "files/folder_listing.h"

#include <filesystem>
#include <system_error>

#include "files/file_error.h"

namespace texcube {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string SiblingPath(const std::string& path, const std::string& name) {
  return (fs::path(path).parent_path() / name).string();
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  // Works on the text alone, so "/a/link/../b" becomes "/a/b" even where link leads elsewhere.
  return error ? path : absolute.lexically_normal().string();
}

std::string WorkingFolder() {
  std::error_code error;
  const fs::path cwd = fs::current_path(error);
  return error ? std::string() : cwd.string();
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    // Kept apart from error, which would end the loop and fail the whole listing.
    std::error_code type_error;
    // is_regular_file follows links; an entry gone since the listing is skipped.
    if (it->is_regular_file(type_error)) names.push_back(it->path().filename().string());
  }
  // Reached both when opening failed and when a later step did; names read so far are then
  // dropped.
  if (error) throw FileError(folder, "the folder cannot be read (" + error.message() + ")");
  return names;
}

}  // namespace texcube
