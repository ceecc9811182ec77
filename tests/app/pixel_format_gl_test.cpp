// The viewer's pixel format request against the display's real GLX.
// GoogleTest first: Xlib's None and Bool macros break its templates.
#include <gtest/gtest.h>

#include <FL/Fl_Gl_Window.H>
#include <GL/glx.h>

#include "app/window/pixel_format.h"

namespace texcube::test {
namespace {

TEST(PixelFormatTest, RequestGivesADoubleBufferedRgbaVisualWithDepth) {
  ASSERT_TRUE(Fl_Gl_Window::can_do(kPixelFormatRequest));
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XVisualInfo* visual =
      glXChooseVisual(display, DefaultScreen(display), const_cast<int*>(kPixelFormatRequest));
  ASSERT_NE(visual, nullptr);
  auto get = [&](int attribute) {
    int value = -1;
    glXGetConfig(display, visual, attribute, &value);
    return value;
  };
  EXPECT_EQ(get(GLX_USE_GL), 1);
  EXPECT_EQ(get(GLX_RGBA), 1);
  EXPECT_EQ(get(GLX_DOUBLEBUFFER), 1);
  EXPECT_EQ(get(GLX_LEVEL), 0);
  EXPECT_GE(get(GLX_RED_SIZE) + get(GLX_GREEN_SIZE) + get(GLX_BLUE_SIZE), 16);
  EXPECT_GE(get(GLX_DEPTH_SIZE), 16);
  XFree(visual);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace texcube::test
