/*
 * Puts the window in fullscreen through the window manager when one answers, else by resizing it
 * over the screen. covering_ records which way Enter took, so that Leave undoes the same one.
 */
#include "app/window/fullscreen.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace texcube {
namespace {

// An EWMH window manager names its check window on the root window.
bool WindowManagerDoesFullscreen() {
  fl_open_display();
  // True only looks the name up: 0 means no client has interned it on this server.
  const Atom check = XInternAtom(fl_display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), check, 0,
                                        1, False, XA_WINDOW, &type, &format, &items, &after, &data);
  const bool found = status == Success && type == XA_WINDOW && items == 1;
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

bool Fullscreen::active(const Fl_Window& window) const {
  return covering_ || window.fullscreen_active() != 0;
}

void Fullscreen::Enter(Fl_Window& window) {
  if (active(window)) return;
  if (WindowManagerDoesFullscreen()) {
    window.fullscreen();
    return;
  }
  // Saved past the active() check, so a second Enter cannot replace them with the screen's size.
  x_ = window.x();
  y_ = window.y();
  w_ = window.w();
  h_ = window.h();
  int X = 0, Y = 0, W = 0, H = 0;
  // With several monitors, the one the window overlaps most.
  Fl::screen_xywh(X, Y, W, H, Fl::screen_num(x_, y_, w_, h_));
  covering_ = true;
  window.resize(X, Y, W, H);
}

void Fullscreen::Leave(Fl_Window& window) {
  if (covering_) {
    covering_ = false;
    window.resize(x_, y_, w_, h_);
  } else if (window.fullscreen_active()) {
    window.fullscreen_off();
  }
}

}  // namespace texcube
