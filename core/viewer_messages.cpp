#include "core/viewer_messages.h"

#include "files/folder_listing.h"

namespace texcube {

std::string CouldNotOpenLine(const FileError& error) {
  return "Could not open \"" + error.file() + "\": " + error.reason();
}

std::string SkippedLine(const FileError& last, int skipped) {
  std::string line = "Skipped \"" + NameOf(last.file()) + "\": " + last.reason();
  if (skipped > 1) line += " (and " + std::to_string(skipped - 1) + " more)";
  return line;
}

std::string NoOtherPictureLine(const std::string& folder, const FileError* last) {
  const std::string line = "No other picture in \"" + folder + "\"";
  if (last == nullptr) return line;
  return line + " could be opened; the last: " + CouldNotOpenLine(*last);
}

}  // namespace texcube
