#include "app/window/main_window.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "app/display/centre_window.h"
#include "app/frame/form_resize.h"
#include "app/input/key_events.h"
#include "app/input/mouse_events.h"
#include "app/window/gl_surface.h"
#include "app/window/pixel_format.h"
#include "app/window/swap_interval.h"
#include "core/keys/key_command.h"
#include "program/app_title.h"

namespace texcube {
namespace {

constexpr int kClientWidth = 325;
constexpr int kClientHeight = 306;

}  // namespace

MainWindow::MainWindow(ViewerState& state, CommandSink& commands, OverlayLayer& overlay)
    : Fl_Window(kClientWidth, kClientHeight),
      state_(state),
      commands_(commands),
      overlay_(overlay),
      drops_(commands) {
  label(kWindowCaption);
  xclass(kWindowClass);
  // Black like the cleared frame, so the client area does not flash grey
  // before the GL child covers it.
  color(FL_BLACK);
  // Resizable, so the window manager offers maximise and a sizing border.
  size_range(1, 1);
  callback(OnClose);
  end();
}

// The window manager's close button. FLTK also calls a window's callback for
// Escape; the viewer does not close on a key. Unload hides the window here,
// not later: when another client destroys the X window, FLTK 1.3 runs this
// callback and then hides a window that is still shown itself, which
// crashes inside Xft on the window that no longer exists.
void MainWindow::OnClose(Fl_Widget* widget, void*) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<MainWindow*>(widget)->commands_.Apply({Action::Close});
}

float MainWindow::ClientWidth() const { return static_cast<float>(w()); }
float MainWindow::ClientHeight() const { return static_cast<float>(h()); }

// The same path as a paint event, which knows whether a context exists.
// Each frame drawn on request carries one slice of a big picture going up.
void MainWindow::DrawFrame() {
  if (surface_ == nullptr) return;
  if (MakeContextCurrent()) KeepUploading(scene_.textures.UploadSlice(state_.ListBuilt));
  surface_->flush();
  AfterFrame();
}

// What the frame no longer needs goes once it is on screen. The objects
// kept for the next upload in slices serve a moving cube alone: one at rest
// gets its pictures in place.
void MainWindow::AfterFrame() {
  if (!MakeContextCurrent()) return;
  scene_.textures.FreeSentTexels();
  if (!state_.Spinning && !state_.Dragging) scene_.textures.DropSpares();
}

// While slices remain the loop does not sleep: the idle call sends them
// when no spin sends frames, and once the last is in the loop sleeps again.
void MainWindow::KeepUploading(bool slices_remain) {
  if (!slices_remain) {
    Fl::remove_idle(OnUploadIdle, this);
  } else if (!Fl::has_idle(OnUploadIdle, this)) {
    Fl::add_idle(OnUploadIdle, this);
  }
}

// A cube standing still shows the old picture until the switch: only the
// frame after the last slice is drawn, so the upload costs little more than
// its slices.
void MainWindow::OnUploadIdle(void* data) {
  MainWindow& window = *static_cast<MainWindow*>(data);
  if (window.state_.Spinning) return;
  if (!window.MakeContextCurrent()) return window.KeepUploading(false);
  const bool remain = window.scene_.textures.UploadSlice(window.state_.ListBuilt);
  window.KeepUploading(remain);
  if (remain) return;
  window.surface_->flush();
  window.AfterFrame();
}

bool MainWindow::MakeContextCurrent() {
  if (state_.hRC == nullptr) return false;
  surface_->make_current();
  return true;
}

void MainWindow::ShowCentred() {
  CentreOnScreen(*this);
  show();
}

void MainWindow::CreateGlSurface() {
  begin();
  surface_ = new GlSurface(w(), h(), {state_, *this, scene_, overlay_, drops_, commands_});
  end();
  resizable(surface_);
  overlay_.SetSurface(surface_);
  SetupPixelFormat(*surface_, *this);
  surface_->show();
}

void MainWindow::CreateRenderContext() {
  surface_->make_current();
  state_.hRC = surface_->context();
  RequestSwapInterval(fl_display, fl_screen, fl_xid(surface_));
}

void MainWindow::Close() {
  state_.QuitRequested = true;
  KeepUploading(false);
  overlay_.SetSurface(nullptr);
  if (state_.hRC != nullptr) {
    // Hands the context back to FLTK for deletion. The context is the one
    // FLTK made current, so FLTK makes no context current before it deletes it.
    surface_->context(nullptr, 1);
    state_.hRC = nullptr;
  }
  hide();
}

void MainWindow::ToggleFullscreen() {
  if (fullscreen_.active(*this)) {
    fullscreen_.Leave(*this);
  } else {
    fullscreen_.Enter(*this);
  }
}

void MainWindow::LeaveFullscreen() { fullscreen_.Leave(*this); }

// A moving cube gets a big picture in slices, so that no frame of the
// motion waits for it. Standing still, nothing on screen moves: the picture
// goes up whole into the storage it replaces, which llvmpipe takes in less
// time than it needs to make a second texture's storage (14 against 45 ms
// for 4096 x 4096, bench/slice_bench.cpp).
std::optional<std::string> MainWindow::Upload(std::vector<TextureImage>&& images,
                                              const FaceSlots& slots, FaceMapping mapping) {
  if (!MakeContextCurrent()) return std::string("the window is closing");
  if (state_.Spinning || state_.Dragging) {
    return scene_.textures.ReplaceInSlices(std::move(images), slots, mapping, state_.ListBuilt);
  }
  return scene_.textures.Replace(images, slots, mapping, state_.ListBuilt);
}

void MainWindow::SetDisplay(const DisplaySettings& settings) {
  if (!MakeContextCurrent()) return;
  SetDisplaySettings(scene_, state_, settings);
}

std::optional<TexelValue> MainWindow::TexelAt(int picture, int column, int row) {
  if (!MakeContextCurrent()) return std::nullopt;
  return scene_.textures.TexelAt(picture, column, row);
}

PickEye MainWindow::Eye() const { return EyeOf(scene_); }

// The clipboard that Ctrl+V pastes from, not the primary selection.
void MainWindow::CopyToClipboard(const std::string& text) {
  Fl::copy(text.c_str(), static_cast<int>(text.size()), 1);
}

void MainWindow::SetInside(bool inside, float fov_degrees) {
  if (!MakeContextCurrent()) return;
  SetEyePosition(scene_, state_, inside, fov_degrees, ClientWidth(), ClientHeight());
}

std::optional<TextureImage> MainWindow::ReadFrame() {
  if (surface_ == nullptr || state_.hRC == nullptr) return std::nullopt;
  // The frame read back shows the pictures the Viewer last put up; the
  // frame drawn for it removes the idle call slices needed.
  MakeContextCurrent();
  scene_.textures.FinishUpload(state_.ListBuilt);
  FrameCapture& capture = surface_->capture();
  capture.Request(surface_->w(), surface_->h());
  DrawFrame();
  if (!capture.taken()) {
    capture.Clear();
    return std::nullopt;
  }
  return capture.Take();
}

// FLTK offers a key first to the widget with the focus, then as a shortcut
// to the widget under the pointer and its parents, which ends here. A key
// the viewer knows stops there, Escape included: FLTK would otherwise close
// the window on it.
int MainWindow::HandleKeysAndWheel(int event) {
  switch (event) {
    case FL_KEYBOARD:
    case FL_SHORTCUT: {
      const Action action =
          CommandForKey(KeyStrokeFromFltk(Fl::event_key(), Fl::event_text(), Fl::event_state()));
      if (action == Action::Nothing) return 0;
      commands_.Apply({action});
      return 1;
    }
    case FL_MOUSEWHEEL:
      commands_.Apply({Action::Wheel, ScaleNotchesForWheel(Fl::event_dy())});
      return 1;
    default:
      return 0;
  }
}

int MainWindow::handle(int event) {
  // Once the GL child exists it covers the client area and gets the mouse.
  if (surface_ == nullptr && HandleMouseEvent(event, state_, *this)) return 1;
  if (state_.hRC != nullptr && HandleKeysAndWheel(event)) return 1;
  if (drops_.Handle(event, state_.hRC != nullptr)) return 1;
  return Fl_Window::handle(event);
}

void MainWindow::resize(int x, int y, int width, int height) {
  const bool size_changed = width != w() || height != h();
  Fl_Window::resize(x, y, width, height);
  if (!size_changed || state_.hRC == nullptr) return;
  surface_->make_current();
  Form_Resize(state_, scene_, *surface_, ClientWidth(), ClientHeight());
}

}  // namespace texcube
