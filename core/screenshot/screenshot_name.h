#pragma once

#include <functional>
#include <string>

// Where a screenshot goes: texcube-YYYYMMDD-HHMMSS.png in the picture's
// folder, or in the working folder when the picture's is not writable; a
// second shot in the same second, by this viewer or another, gets -2, then
// -3, and so on.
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

// The folder a screenshot goes in: picture_folder when writable(picture_folder),
// else (or when no picture is known: picture_folder empty) working_folder.
std::string ScreenshotFolder(const std::string& picture_folder, const std::string& working_folder,
                             const std::function<bool(const std::string& folder)>& writable);

// The n-th name a screenshot taken at t may have in folder: stem.png for
// n = 1, then stem-2.png, stem-3.png ...
std::string ScreenshotName(const std::string& folder, const Timestamp& t, int n);

// The first of those names, up to stem-9999.png, that take(path) made the
// screenshot's: take creates the file under path and says false when that
// name is taken, so that another saver cannot get the same name between a
// look and the save. Throws std::runtime_error when all 9999 are taken.
std::string ScreenshotPath(const std::string& folder, const Timestamp& t,
                           const std::function<bool(const std::string& path)>& take);

}  // namespace texcube
