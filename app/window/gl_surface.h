#pragma once

#include <FL/Fl_Gl_Window.H>

#include "app/frame/swap_target.h"
#include "app/overlay/help_panel.h"
#include "app/screenshot/frame_capture.h"
#include "core/viewer_state.h"
#include "core/viewer_window.h"

namespace texcube {

// The GL child that fills the main window's client area. It exists only from
// the pixel format step on: X11 fixes a window's visual when the window is
// created, and the pixel format is chosen after the file dialog. It paints
// only while the rendering context exists (hRC set).
class MainWindow;

class GlSurface : public Fl_Gl_Window, public SwapTarget {
 public:
  GlSurface(int width, int height, ViewerState& state, MainWindow& owner);

  // The frame is finished: the overlays go over the cube, a requested
  // screenshot reads it back, then it is shown.
  void SwapBuffers() override;
  int handle(int event) override;
  void draw() override;
  // Every frame comes through here: paint events and the owner's DrawFrame.
  void flush() override;

  HelpPanel& help() { return help_; }
  FrameCapture& capture() { return capture_; }

 private:
  void DrawOverlays();

  ViewerState& state_;
  MainWindow& owner_;
  HelpPanel help_;
  FrameCapture capture_;
};

}  // namespace texcube
