#include "app/window/window_icon.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/independent_decode.h"

namespace {

// The program carries its own copy of the 48 px icon; a faulty embedding
// (a cut byte list, a stale copy) shows up as a picture that differs from the
// one the desktop installs, as PIL decodes it; a lost alpha or a flipped
// row order shows up the same way.
TEST(WindowIcon, IsTheInstalledFortyEightPixelIcon) {
  const auto embedded = texcube::window_icon();
  const texcube::testing::IndependentRgbaPicture installed =
      texcube::testing::DecodeRgbaWithPil({"desktop/icons/hicolor/48x48/apps/texcube.png"})[0];
  ASSERT_EQ(embedded->fail(), 0);
  ASSERT_EQ(embedded->w(), 48);
  ASSERT_EQ(embedded->h(), 48);
  ASSERT_EQ(embedded->d(), 4) << "the icon keeps its transparent background";
  ASSERT_EQ(embedded->ld(), 0);
  ASSERT_EQ(installed.width, 48);
  ASSERT_EQ(installed.height, 48);
  EXPECT_EQ(std::memcmp(embedded->data()[0], installed.rgba.data(), 48 * 48 * 4), 0);
}

// Docks match a window to its launcher (texcube.desktop, StartupWMClass) by
// the window class; FLTK's own default would be "FLTK".
TEST(WindowIcon, NamesTheWindowClassOfTheLauncher) {
  texcube::use_window_icon();
  EXPECT_EQ(std::string(Fl_Window::default_xclass()), "texcube");
}

}  // namespace
