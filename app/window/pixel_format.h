#pragma once

#include <FL/Fl_Gl_Window.H>

namespace texcube {

class WindowControls;

// The pixel format the viewer asks for, as a GLX attribute list: RGBA,
// double-buffered, at least 16 colour bits (5-6-5) and a 16-bit depth buffer
// in the main plane, with no alpha, stencil, accumulation or auxiliary
// buffers. GLX takes these as minimums and may give more.
extern const int kPixelFormatRequest[];

// Sets the requested pixel format on the GL child before its X window is
// created, or ends the program through FatalError when the display offers
// none (no GLX on the server, or no such visual).
void SetupPixelFormat(Fl_Gl_Window& lhDC, WindowControls& frmMain);

}  // namespace texcube
