/*
 * Both methods block until their dialog is closed, and the object keeps nothing between calls.
 */
#include "app/dialogs/shell_dialogs.h"

#include <cstdio>

#include "app/dialogs/message_box.h"
#include "app/dialogs/native_file_chooser.h"
#include "files/folder_listing.h"
#include "program/app_title.h"

namespace texcube {

// GTK's chooser wants a full path to start in.
std::string ShellDialogs::ChooseFile(const std::string& folder) {
  // An empty folder stays empty, which NativeFileChooser takes as the working directory; any other
  // is made absolute first.
  NativeFileChooser cdlgFileOpen(folder.empty() ? folder : AbsolutePath(folder));
  return cdlgFileOpen.Choose();
}

void ShellDialogs::ReportLoadError(const FileError& error) {
  std::fprintf(stderr, "%s: %s\n", kAppTitle, error.what());
  ShowMessageBox("Cannot Open Texture",
                 "Could not open \"" + error.file() + "\":\n" + error.reason(),
                 MessageIcon::Warning);
}

}  // namespace texcube
