#pragma once

#include <string>

#include "files/file_error.h"

namespace texcube {

// The modal dialogs, shown over the window.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The file-open dialog, opening in folder ("" for the working folder). The
  // chosen path, or "" when the user cancelled or closed the main window.
  virtual std::string ChooseFile(const std::string& folder) = 0;
  // A message box saying which file cannot be used and why; returns when the
  // user has read it. Start-up only: later failures go to the message line.
  virtual void ReportLoadError(const FileError& error) = 0;
};

}  // namespace texcube
