/*
 * Opens an X connection, makes a window on a GLX visual and binds a context to it. Poll and Wait
 * then drain the event queue through Handle, which folds the events into one set of flags, so
 * several resizes in a row reach the caller as one. The caller reads the latest size from the
 * window and does its own redrawing.
 */
#include "bench/reference/glx_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <stdexcept>

namespace texcube::reference {

GlxWindow::GlxWindow(int width, int height, const char* title) : width_(width), height_(height) {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  int attributes[] = {GLX_RGBA,       GLX_DOUBLEBUFFER, GLX_RED_SIZE,   5, GLX_GREEN_SIZE, 6,
                      GLX_BLUE_SIZE,  5,                GLX_DEPTH_SIZE, 16, None};
  // The sizes asked for are minimums, so the visual may have deeper colour or depth buffers.
  XVisualInfo* visual = glXChooseVisual(display_, DefaultScreen(display_), attributes);
  if (visual == nullptr) {
    XCloseDisplay(display_);
    throw std::runtime_error("no double-buffered RGBA visual with a depth buffer");
  }
  const Window root = RootWindow(display_, visual->screen);
  colormap_ = XCreateColormap(display_, root, visual->visual, AllocNone);
  XSetWindowAttributes set{};
  set.colormap = colormap_;
  // Needed when the visual's depth differs from the root's: the default border is copied from the
  // parent, and XCreateWindow would then fail with BadMatch.
  set.border_pixel = 0;
  set.event_mask = StructureNotifyMask | ExposureMask;
  window_ = XCreateWindow(display_, root, 0, 0, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, visual->depth, InputOutput,
                          visual->visual, CWColormap | CWBorderPixel | CWEventMask, &set);
  XStoreName(display_, window_, title);
  delete_window_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  // With this the close button sends a ClientMessage instead of the window manager cutting the
  // connection.
  XSetWMProtocols(display_, window_, &delete_window_, 1);
  // Lets the benchmark driver tell this window from the viewer's.
  const long pid = getpid();
  // Xlib takes format 32 data as an array of long, even where long has 64 bits, hence the type of
  // pid.
  XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  context_ = glXCreateContext(display_, visual, nullptr, True);
  XFree(visual);
  if (context_ == nullptr) {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
    throw std::runtime_error("cannot create a GLX context");
  }
  XMapWindow(display_, window_);
  glXMakeCurrent(display_, window_, context_);
}

GlxWindow::~GlxWindow() {
  // Released first, since GLX puts off destroying a context while it is current.
  glXMakeCurrent(display_, None, nullptr);
  glXDestroyContext(display_, context_);
  XDestroyWindow(display_, window_);
  XFreeColormap(display_, colormap_);
  XCloseDisplay(display_);
}

GlxWindow::Events GlxWindow::Poll() {
  Events events;
  XEvent event;
  while (XPending(display_) > 0) {
    XNextEvent(display_, &event);
    Handle(event, events);
  }
  return events;
}

GlxWindow::Events GlxWindow::Wait() {
  Events events;
  XEvent event;
  XNextEvent(display_, &event);
  Handle(event, events);
  while (XPending(display_) > 0) {
    XNextEvent(display_, &event);
    Handle(event, events);
  }
  return events;
}

void GlxWindow::Handle(const XEvent& event, Events& events) {
  switch (event.type) {
    case ConfigureNotify:
      // Moves arrive as ConfigureNotify too; only a new size matters.
      if (event.xconfigure.width != width_ || event.xconfigure.height != height_) {
        // Stored so that a repeat of the same size raises no second resize.
        width_ = event.xconfigure.width;
        height_ = event.xconfigure.height;
        events.resized = true;
      }
      break;
    case Expose:
      events.exposed = true;
      break;
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) == delete_window_) events.closed = true;
      break;
    default:
      break;
  }
}

}  // namespace texcube::reference
