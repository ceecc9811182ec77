#include "app/window/window_icon.h"

#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The program carries its own copy of the 48 px icon; a faulty embedding
// (a cut byte list, a stale copy) shows up as a picture that differs from the
// one the desktop installs.
TEST(WindowIcon, IsTheInstalledFortyEightPixelIcon) {
  const auto embedded = texcube::window_icon();
  Fl_PNG_Image installed("desktop/icons/hicolor/48x48/apps/texcube.png");
  ASSERT_EQ(installed.fail(), 0);
  ASSERT_EQ(embedded->fail(), 0);
  ASSERT_EQ(embedded->w(), 48);
  ASSERT_EQ(embedded->h(), 48);
  ASSERT_EQ(embedded->d(), 4) << "the icon keeps its transparent background";
  ASSERT_EQ(installed.w(), 48);
  ASSERT_EQ(installed.h(), 48);
  ASSERT_EQ(installed.d(), 4);
  EXPECT_EQ(std::memcmp(embedded->data()[0], installed.data()[0], 48 * 48 * 4), 0);
}

// Docks match a window to its launcher (texcube.desktop, StartupWMClass) by
// the window class; FLTK's own default would be "FLTK".
TEST(WindowIcon, NamesTheWindowClassOfTheLauncher) {
  texcube::use_window_icon();
  EXPECT_EQ(std::string(Fl_Window::default_xclass()), "texcube");
}

}  // namespace
