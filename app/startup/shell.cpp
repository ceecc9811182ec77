#include "app/startup/shell.h"

#include "app/startup/form_load.h"

namespace texcube {

int Shell::Run(const FaceRequest& first) {
  return Form_Load(frmMain_, viewer_, first);
}

}  // namespace texcube
