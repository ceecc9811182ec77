#pragma once

#include <string>

#include "core/dialogs.h"

namespace texcube {

// The viewer's dialogs over FLTK: the native file chooser (see
// NativeFileChooser) and the "Cannot Open Texture" box, whose text also goes
// to stderr. Each dialog lives only while it is shown.
class ShellDialogs final : public Dialogs {
 public:
  std::string ChooseFile(const std::string& folder) override;
  void ReportLoadError(const FileError& error) override;
};

}  // namespace texcube
