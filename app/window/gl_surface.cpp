#include "app/window/gl_surface.h"

#include "app/frame/frame_renderer.h"
#include "app/overlay/message_line.h"
#include "app/window/drop_events.h"
#include "app/window/main_window.h"
#include "app/window/mouse_events.h"

namespace texcube {

GlSurface::GlSurface(int width, int height, ViewerState& state, MainWindow& owner)
    : Fl_Gl_Window(0, 0, width, height), state_(state), owner_(owner) {}

void GlSurface::SwapBuffers() {
  DrawOverlays();
  capture_.ReadIfRequested();
  swap_buffers();
}

// Everything drawn over the cube. While nothing is shown, nothing is drawn,
// so the frames of the mouse alone stay exactly what they were.
void GlSurface::DrawOverlays() {
  DrawMessageLine();
  help_.Draw(w(), h());
}

int GlSurface::handle(int event) {
  if (HandleMouseEvent(event, state_, owner_)) return 1;
  if (HandleDropEvent(event, owner_)) return 1;
  return Fl_Gl_Window::handle(event);
}

void GlSurface::draw() { Form_Paint(state_, *this); }

// Replaces Fl_Gl_Window::flush, which swaps once more after draw(): the
// frame swaps itself, as every frame drawn outside a paint event must.
// Without hRC there is nothing to paint with, and make_current() would
// create a new context behind our back.
void GlSurface::flush() {
  if (state_.hRC == nullptr) return;
  make_current();
  draw();
}

}  // namespace texcube
