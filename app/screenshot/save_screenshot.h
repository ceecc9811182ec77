#pragma once

#include <string>

#include "app/screenshot/frame_capture.h"
#include "core/viewer_window.h"

namespace texcube {

// Draws the frame on screen once more, catching its pixels before the swap,
// and saves them as a PNG named by the time (see core/screenshot) beside the
// picture or in the working folder. Reports where it went, or why not,
// on the message line.
void SaveScreenshot(FrameCapture& capture, ViewerWindow& window, int width, int height,
                    const std::string& picture_path);

}  // namespace texcube
