#include "app/window/pixel_format.h"

#include <GL/glx.h>

#include "app/dialogs/fatal_error.h"

namespace texcube {

// FLTK keeps the pointer, not a copy: the list lives for the whole run.
const int kPixelFormatRequest[] = {
    GLX_RGBA,
    GLX_DOUBLEBUFFER,
    GLX_LEVEL, 0,
    GLX_RED_SIZE, 5,
    GLX_GREEN_SIZE, 6,
    GLX_BLUE_SIZE, 5,
    GLX_ALPHA_SIZE, 0,
    GLX_DEPTH_SIZE, 16,
    GLX_STENCIL_SIZE, 0,
    GLX_ACCUM_RED_SIZE, 0,
    GLX_ACCUM_GREEN_SIZE, 0,
    GLX_ACCUM_BLUE_SIZE, 0,
    GLX_ACCUM_ALPHA_SIZE, 0,
    GLX_AUX_BUFFERS, 0,
    None,
};

void SetupPixelFormat(Fl_Gl_Window& lhDC, WindowControls& frmMain) {
  if (!Fl_Gl_Window::can_do(kPixelFormatRequest)) {
    FatalError(frmMain, "Could not retrieve pixel format!");
  }
  lhDC.mode(kPixelFormatRequest);
}

}  // namespace texcube
