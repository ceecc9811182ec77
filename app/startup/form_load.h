#pragma once

#include <string>

#include "app/window/main_window.h"
#include "core/viewer.h"

namespace texcube {

// The whole run of the viewer, in the start-up order the window relies on:
// interaction state, the window shown, the texture chosen (first's files
// when given), the pixel format, the context, the fixed GL state and the
// texture upload, then the event loop until the window is closed. Returns
// the exit status: 0 after a close or a cancelled dialog. A fatal error ends
// the program from inside with status 1.
int Form_Load(MainWindow& frmMain, Viewer& viewer, const FaceRequest& first);

}  // namespace texcube
