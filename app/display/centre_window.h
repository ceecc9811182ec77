#pragma once

class Fl_Window;

namespace texcube {

// Places a window that is not shown yet in the middle of the first screen's
// work area. Without a window manager (or with one that honours program
// positions) that is where it appears.
void CentreOnScreen(Fl_Window& window);

}  // namespace texcube
