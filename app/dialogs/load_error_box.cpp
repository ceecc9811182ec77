/*
 * Writes the error to stderr, then blocks in a warning box that puts the reason on its own line
 * below the file name.
 */
#include "app/dialogs/load_error_box.h"

#include <cstdio>

#include "program/app_title.h"
#include "app/dialogs/message_box.h"

namespace texcube {

void LoadErrorBox::Report(const TextureError& error) {
  std::fprintf(stderr, "%s: %s\n", kAppTitle, error.what());
  ShowMessageBox("Cannot Open Texture",
                 "Could not open \"" + error.file() + "\":\n" + error.reason(),
                 MessageIcon::Warning);
}

}  // namespace texcube
