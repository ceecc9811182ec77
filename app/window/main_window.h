#pragma once

#include <FL/Fl_Window.H>

#include <optional>
#include <string>
#include <vector>

#include "app/frame/cube_scene.h"
#include "app/input/drop_events.h"
#include "app/overlay/overlay_layer.h"
#include "app/window/fullscreen.h"
#include "core/command_sink.h"
#include "core/renderer.h"
#include "core/viewer_state.h"
#include "core/viewer_window.h"
#include "core/window_controls.h"

namespace texcube {

class GlSurface;

// frmMain: the top-level window. Its client area is 325 x 306 pixels and it
// is centred when first shown. It translates FLTK's events into the mouse
// handlers and into commands for the viewer, and it is the viewer's window,
// window controls and renderer: it owns the GL child, the context and the
// texture objects.
class MainWindow : public Fl_Window,
                   public ViewerWindow,
                   public WindowControls,
                   public Renderer {
 public:
  MainWindow(ViewerState& state, CommandSink& commands, OverlayLayer& overlay);

  // ViewerWindow
  float ClientWidth() const override;
  float ClientHeight() const override;
  // A frame now, when there is a context to draw it with; it carries the
  // next slice of a big picture going up (see app/frame/sliced_upload.h).
  void DrawFrame() override;

  // WindowControls
  void ToggleFullscreen() override;
  // Escape: back to the window's own size; nothing when not in fullscreen.
  void LeaveFullscreen() override;
  // Form_Unload, then the window hidden: QuitRequested, no context current
  // and hRC deleted before the GL child's X window goes.
  void Close() override;
  void CopyToClipboard(const std::string& text) override;

  // Renderer
  std::optional<std::string> Upload(std::vector<TextureImage>&& images,
                                    const FaceSlots& slots, FaceMapping mapping) override;
  void SetInside(bool inside, float fov_degrees) override;
  void SetDisplay(const DisplaySettings& settings) override;
  std::optional<TexelValue> TexelAt(int picture, int column, int row) override;
  PickEye Eye() const override;
  std::optional<TextureImage> ReadFrame() override;

  void ShowCentred();
  // The pixel format step: creates the GL child with the requested format,
  // or ends the program through FatalError.
  void CreateGlSurface();
  // hRC := a new context for the GL child, made current; asks for a swap
  // interval where the GLX has one.
  void CreateRenderContext();
  CubeScene& scene() { return scene_; }

  int handle(int event) override;
  // Form_Resize runs only when the client size really changes: X11 also
  // reports moves as configure events.
  void resize(int x, int y, int width, int height) override;

 private:
  static void OnClose(Fl_Widget* widget, void*);
  static void OnUploadIdle(void* data);
  void AfterFrame();
  void KeepUploading(bool slices_remain);
  int HandleKeysAndWheel(int event);
  bool MakeContextCurrent();

  ViewerState& state_;
  CommandSink& commands_;
  OverlayLayer& overlay_;
  DropReceiver drops_;
  CubeScene scene_;
  GlSurface* surface_ = nullptr;
  Fullscreen fullscreen_;
};

}  // namespace texcube
