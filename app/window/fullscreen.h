#pragma once

#include <FL/Fl_Window.H>

namespace texcube {

// Fullscreen for the main window, with or without a window manager.
//
// With a window manager that follows the EWMH, FLTK asks it for fullscreen
// and the X windows stay as they are. Without one, FLTK 1.3 hides and shows
// the window again, which destroys the GL child's X window under its
// context. There is no border to take away then, so covering the screen
// with the window is all fullscreen means, and a plain resize does it.
class Fullscreen {
 public:
  bool active(const Fl_Window& window) const;
  void Enter(Fl_Window& window);
  // Back to the size and place before Enter; nothing when not active.
  void Leave(Fl_Window& window);

 private:
  bool covering_ = false;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

}  // namespace texcube
