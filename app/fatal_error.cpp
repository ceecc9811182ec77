/*
 * Reports an error on stderr and in a message box, then unloads the window and exits.
 */
#include "app/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include "app/app_title.h"
#include "app/main_window.h"
#include "app/message_box.h"

namespace texcube {

std::string FatalErrorText(const std::string& strMessage) { return "Fatal Error: " + strMessage; }

std::string FatalErrorCaption() { return std::string("Fatal Error In ") + kAppTitle; }

void FatalError(MainWindow& frmMain, const std::string& strMessage) {
  const std::string text = FatalErrorText(strMessage);
  // Printed before the box, so the text is out even if the box fails.
  std::fprintf(stderr, "%s: %s\n", kAppTitle, text.c_str());
  ShowMessageBox(FatalErrorCaption(), text, MessageIcon::Stop);
  frmMain.Unload();
  // std::exit does not unwind the stack: destructors of callers' locals do not run.
  std::exit(EXIT_FAILURE);
}

}  // namespace texcube
