#include "app/dialogs/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include "program/app_title.h"
#include "app/window/main_window.h"
#include "app/dialogs/message_box.h"

namespace texcube {

void FatalError(MainWindow& frmMain, const std::string& strMessage) {
  const std::string text = "Fatal Error: " + strMessage;
  std::fprintf(stderr, "%s: %s\n", kAppTitle, text.c_str());
  ShowMessageBox(std::string("Fatal Error In ") + kAppTitle, text, MessageIcon::Stop);
  frmMain.Unload();
  std::exit(EXIT_FAILURE);
}

}  // namespace texcube
