#include "app/startup/shell.h"

#include "app/startup/form_load.h"

namespace texcube {

int Shell::Run(const std::string& initial_path) {
  return Form_Load(frmMain_, viewer_, initial_path);
}

}  // namespace texcube
