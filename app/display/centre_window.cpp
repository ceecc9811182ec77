/*
 * Halves the work area's spare space on each axis.
 */
#include "app/display/centre_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

namespace texcube {

void CentreOnScreen(Fl_Window& window) {
  int x = 0, y = 0, width = 0, height = 0;
  Fl::screen_work_area(x, y, width, height, 0);
  // With x 100, width 1000 and a 400-wide window: 100 + 600 / 2 = 400.
  window.position(x + (width - window.w()) / 2, y + (height - window.h()) / 2);
}

}  // namespace texcube
