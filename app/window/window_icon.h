#pragma once

#include <memory>

class Fl_RGB_Image;

namespace texcube {

// The installed 48 px application icon with its alpha (depth 4), decoded
// from the copy built into the program by the viewer's PNG decoder. Never
// null; the image owns its pixels. Throws TextureError when the copy does
// not decode.
std::unique_ptr<Fl_RGB_Image> window_icon();

// Makes every FLTK window shown from now on (the viewer, its message boxes)
// carry the application icon and the window class kWindowClass; the GTK file
// dialog that FLTK uses when GTK is present keeps its own.
// Task bars and docks find the installed launcher, and so its icon, through
// that class. Call it once, before the first window is shown.
void use_window_icon();

}  // namespace texcube
