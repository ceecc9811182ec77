#include "app/load_error_box.h"

#include <cstdio>

#include "app/app_title.h"
#include "app/message_box.h"

namespace texcube {

std::string LoadErrorText(const TextureError& error) {
  return "Could not open \"" + error.file() + "\":\n" + error.reason();
}

void LoadErrorBox::Report(const TextureError& error) {
  std::fprintf(stderr, "%s: %s\n", kAppTitle, error.what());
  ShowMessageBox(kLoadErrorCaption, LoadErrorText(error), MessageIcon::Warning);
}

}  // namespace texcube
