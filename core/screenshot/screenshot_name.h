#pragma once

#include <functional>
#include <string>

// Where a screenshot goes: texcube-YYYYMMDD-HHMMSS.png in the picture's
// folder, or in the working folder when the picture's is not writable; a
// second shot in the same second gets -2, then -3, and so on.
namespace texcube {

// Local time, as the calendar shows it.
struct Timestamp {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// "texcube-20261222-071503"
std::string ScreenshotStem(const Timestamp& t);

struct ScreenshotFolders {
  // Whether a new file can be made in a folder.
  std::function<bool(const std::string& folder)> writable;
  // Whether a file of that path exists already.
  std::function<bool(const std::string& path)> exists;
};

// The full path of the next screenshot: the first of stem.png, stem-2.png,
// stem-3.png ... that does not exist, in picture_folder when it is writable,
// else (or when no picture is known: picture_folder empty) in working_folder. Throws
// std::runtime_error when 9999 names are all taken.
std::string ScreenshotPath(const std::string& picture_folder, const std::string& working_folder,
                           const Timestamp& t, const ScreenshotFolders& folders);

}  // namespace texcube
