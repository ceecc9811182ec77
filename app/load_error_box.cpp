/*
 * Reports a texture that failed to load twice over: a line on stderr, then a warning box with file
 * and reason.
 */
#include "app/load_error_box.h"

#include <cstdio>

#include "app/app_title.h"
#include "app/message_box.h"

namespace texcube {

void LoadErrorBox::Report(const TextureError& error) {
  std::fprintf(stderr, "%s: %s\n", kAppTitle, error.what());
  ShowMessageBox("Cannot Open Texture",
                 "Could not open \"" + error.file() + "\":\n" + error.reason(),
                 MessageIcon::Warning);
}

}  // namespace texcube
