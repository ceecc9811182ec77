#include "app/window/window_icon.h"

#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>

#include "program/app_title.h"
#include "window_icon_png.h"

namespace texcube {

std::unique_ptr<Fl_RGB_Image> window_icon() {
  return std::make_unique<Fl_PNG_Image>("texcube.png", kWindowIconPng,
                                        static_cast<int>(sizeof kWindowIconPng));
}

void use_window_icon() {
  // FLTK copies default icons, so the decoded picture need not outlive this.
  const std::unique_ptr<Fl_RGB_Image> icon = window_icon();
  if (icon->fail() == 0) Fl_Window::default_icon(icon.get());
  Fl_Window::default_xclass(kWindowClass);
}

}  // namespace texcube
