#pragma once

#include <FL/Fl_Gl_Window.H>

#include "app/frame/cube_scene.h"
#include "app/frame/frame_capture.h"
#include "app/frame/swap_target.h"
#include "app/input/drop_events.h"
#include "app/overlay/overlay_layer.h"
#include "core/viewer_state.h"
#include "core/viewer_window.h"

namespace texcube {

// What the GL child draws with and answers to, all owned by the main window.
struct SurfaceParts {
  ViewerState& state;
  ViewerWindow& window;  // the main window, whose client size the mouse maps
  const CubeScene& scene;
  OverlayLayer& overlay;
  DropReceiver& drops;
  CommandSink& commands;  // the pointer's place, for the texel readout
};

// The GL child that fills the main window's client area. It exists only from
// the pixel format step on: X11 fixes a window's visual when the window is
// created, and the pixel format is chosen after the file dialog. It paints
// only while the rendering context exists (hRC set).
class GlSurface : public Fl_Gl_Window, public SwapTarget {
 public:
  GlSurface(int width, int height, const SurfaceParts& parts);

  // The frame is finished: a requested screenshot reads the cube back, the
  // overlays go over it, then it is shown.
  void SwapBuffers() override;
  int handle(int event) override;
  void draw() override;
  // Every frame comes through here: paint events and the owner's DrawFrame.
  void flush() override;

  FrameCapture& capture() { return capture_; }

 private:
  SurfaceParts parts_;
  FrameCapture capture_;
};

}  // namespace texcube
