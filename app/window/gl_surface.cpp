#include "app/window/gl_surface.h"

#include <FL/Fl.H>

#include "app/frame/frame_renderer.h"
#include "app/input/mouse_events.h"

namespace texcube {

GlSurface::GlSurface(int width, int height, const SurfaceParts& parts)
    : Fl_Gl_Window(0, 0, width, height), parts_(parts) {}

// A screenshot is the cube as drawn: read before the message line and the
// help go over it, in the same frame.
void GlSurface::SwapBuffers() {
  capture_.ReadIfRequested();
  parts_.overlay.Draw(w(), h());
  swap_buffers();
}

// The pointer's place goes to the viewer after the gesture has had the
// event, so that it sees whether the cube now spins.
int GlSurface::handle(int event) {
  const int taken = HandleMouseEvent(event, parts_.state, parts_.window);
  if (parts_.state.hRC != nullptr) {
    if (event == FL_MOVE || event == FL_DRAG) {
      parts_.commands.Apply({Action::PointerMoved, Fl::event_x(), Fl::event_y()});
    } else if (event == FL_LEAVE) {
      parts_.commands.Apply({Action::PointerLeft});
    }
  }
  if (taken) return 1;
  if (parts_.drops.Handle(event, parts_.state.hRC != nullptr)) return 1;
  return Fl_Gl_Window::handle(event);
}

void GlSurface::draw() { Form_Paint(parts_.state, parts_.scene, *this); }

// Replaces Fl_Gl_Window::flush, which swaps once more after draw(): the
// frame swaps itself, as every frame drawn outside a paint event must.
// Without hRC there is nothing to paint with, and make_current() would
// create a new context behind our back.
void GlSurface::flush() {
  if (parts_.state.hRC == nullptr) return;
  make_current();
  draw();
}

}  // namespace texcube
