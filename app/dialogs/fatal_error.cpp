/*
 * Writes to stderr first, since the box blocks until it is dismissed, then closes the window and
 * exits.
 */
#include "app/dialogs/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include "app/dialogs/message_box.h"
#include "core/window_controls.h"
#include "program/app_title.h"

namespace texcube {

void FatalError(WindowControls& frmMain, const std::string& strMessage) {
  const std::string text = "Fatal Error: " + strMessage;
  std::fprintf(stderr, "%s: %s\n", kAppTitle, text.c_str());
  ShowMessageBox(std::string("Fatal Error In ") + kAppTitle, text, MessageIcon::Stop);
  frmMain.Close();
  // exit does not unwind the stack: locals of the callers are not destroyed.
  std::exit(EXIT_FAILURE);
}

}  // namespace texcube
