#pragma once

#include <FL/Fl_Window.H>

#include "app/window/fullscreen.h"
#include "core/viewer_state.h"
#include "core/viewer_window.h"

namespace texcube {

class GlSurface;

// frmMain: the top-level window, the owner of the viewer state's window side.
// Its client area is 325 x 306 pixels and it is centred when first shown.
class MainWindow : public Fl_Window, public ViewerWindow {
 public:
  explicit MainWindow(ViewerState& state);

  float ClientWidth() const override;
  float ClientHeight() const override;
  // A frame now, when there is a context to draw it with.
  void DrawFrame() override;

  ViewerState& state() { return state_; }
  // Makes hRC current for a GL call outside a frame; false when there is no
  // context (before start-up made it, or after unload).
  bool MakeContextCurrent();

  void ShowCentred();
  // The pixel format step: creates the GL child with the requested format,
  // or ends the program through FatalError.
  void CreateGlSurface();
  // hRC := a new context for the GL child, made current; asks for a swap
  // interval where the GLX has one.
  void CreateRenderContext();
  // Form_Unload, then the window hidden: QuitRequested, no context current
  // and hRC deleted before the GL child's X window goes.
  void Unload();

  // The keys and the wheel (see core/keys), once there is a cube to show.
  void ToggleFullscreen();
  // Escape: back to the window's own size; nothing when not in fullscreen.
  void LeaveFullscreen();
  void ToggleHelp();
  // After the picture changed: a help panel on show names the new one from
  // the next frame on.
  void RefreshHelp();
  void SaveScreenshot();

  int handle(int event) override;
  // Form_Resize runs only when the client size really changes: X11 also
  // reports moves and unchanged sizes as configure events.
  void resize(int x, int y, int width, int height) override;

 private:
  int HandleKeysAndWheel(int event);
  void ShowHelp();

  ViewerState& state_;
  GlSurface* surface_ = nullptr;
  Fullscreen fullscreen_;
};

}  // namespace texcube
