#pragma once

#include <X11/Xlib.h>

#include <GL/glx.h>

namespace texcube::reference {

// One top-level X window with a current double-buffered GLX context, asked
// for the viewer's pixel format: RGBA, 16 colour bits, 16 depth bits. GLX
// answers both with the same (larger) visual, so the two draw into the same
// kind of surface.
class GlxWindow {
 public:
  // Opens the display, creates and maps the window and makes the context
  // current; throws std::runtime_error when any of that is impossible.
  GlxWindow(int width, int height, const char* title);
  ~GlxWindow();
  GlxWindow(const GlxWindow&) = delete;
  GlxWindow& operator=(const GlxWindow&) = delete;

  // What the pending events asked for since the last call.
  struct Events {
    bool resized = false;
    bool exposed = false;
    bool closed = false;
  };
  // Handles every pending event without blocking, as the viewer's loop does
  // once per pass.
  Events Poll();
  // Blocks until at least one event arrives, then handles all pending ones.
  Events Wait();

  void Swap() { glXSwapBuffers(display_, window_); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Handle(const XEvent& event, Events& events);

  Display* display_ = nullptr;
  Window window_ = 0;
  Colormap colormap_ = 0;
  GLXContext context_ = nullptr;
  Atom delete_window_ = 0;
  int width_;
  int height_;
};

}  // namespace texcube::reference
