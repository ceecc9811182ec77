#include "app/window/main_window.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cmath>

#include "app/commands/key_events.h"
#include "app/commands/run_command.h"
#include "app/overlay/message_line.h"
#include "app/screenshot/save_screenshot.h"
#include "program/app_title.h"
#include "app/window/drop_events.h"
#include "app/window/centre_window.h"
#include "app/frame/form_resize.h"
#include "app/window/gl_surface.h"
#include "app/window/mouse_events.h"
#include "app/window/pixel_format.h"
#include "app/window/swap_interval.h"
#include "core/keys/key_command.h"
#include "core/view_commands.h"

namespace texcube {
namespace {

constexpr int kClientWidth = 325;
constexpr int kClientHeight = 306;

// The window manager's close button. FLTK also calls a window's callback for
// Escape; the viewer does not close on a key. Unload hides the window here,
// not later: when another client destroys the X window, FLTK 1.3 runs this
// callback and then hides a window that is still shown itself, which
// crashes inside Xft on the window that no longer exists.
void OnClose(Fl_Widget* widget, void*) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<MainWindow*>(widget)->Unload();
}

}  // namespace

MainWindow::MainWindow(ViewerState& state)
    : Fl_Window(kClientWidth, kClientHeight), state_(state) {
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

float MainWindow::ClientWidth() const { return static_cast<float>(w()); }
float MainWindow::ClientHeight() const { return static_cast<float>(h()); }

// The same path as a paint event, which knows whether a context exists.
void MainWindow::DrawFrame() {
  if (surface_ != nullptr) surface_->flush();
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
  surface_ = new GlSurface(w(), h(), state_, *this);
  end();
  resizable(surface_);
  SetMessageLineSurface(surface_);
  SetupPixelFormat(*surface_, *this);
  surface_->show();
}

void MainWindow::CreateRenderContext() {
  surface_->make_current();
  state_.hRC = surface_->context();
  RequestSwapInterval(fl_display, fl_screen, fl_xid(surface_));
}

void MainWindow::Unload() {
  state_.QuitRequested = true;
  SetMessageLineSurface(nullptr);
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

void MainWindow::ToggleHelp() {
  if (surface_->help().visible()) {
    surface_->help().Hide();
  } else {
    ShowHelp();
  }
  DrawFrame();
}

void MainWindow::RefreshHelp() {
  if (surface_ != nullptr && surface_->help().visible()) ShowHelp();
}

void MainWindow::ShowHelp() {
  surface_->make_current();
  surface_->help().Show(state_.TextureFileName, static_cast<int>(std::lround(state_.TextureWidth)),
                        static_cast<int>(std::lround(state_.TextureHeight)));
}

void MainWindow::SaveScreenshot() {
  texcube::SaveScreenshot(surface_->capture(), *this, surface_->w(), surface_->h(),
                          state_.TextureFileName);
}

// FLTK offers a key first to the widget with the focus, then as a shortcut
// to the widget under the pointer and its parents, which ends here. A key
// the viewer knows stops there, Escape included: FLTK would otherwise close
// the window on it.
int MainWindow::HandleKeysAndWheel(int event) {
  switch (event) {
    case FL_KEYBOARD:
    case FL_SHORTCUT: {
      const Command command =
          CommandForKey(KeyStrokeFromFltk(Fl::event_key(), Fl::event_text(), Fl::event_state()));
      if (command == Command::Nothing) return 0;
      RunCommand(command, *this);
      return 1;
    }
    case FL_MOUSEWHEEL:
      ScaleByNotches(state_, *this, ScaleNotchesForWheel(Fl::event_dy()));
      return 1;
    default:
      return 0;
  }
}

int MainWindow::handle(int event) {
  // Once the GL child exists it covers the client area and gets the mouse.
  if (surface_ == nullptr && HandleMouseEvent(event, state_, *this)) return 1;
  if (state_.hRC != nullptr && HandleKeysAndWheel(event)) return 1;
  if (HandleDropEvent(event, *this)) return 1;
  return Fl_Window::handle(event);
}

void MainWindow::resize(int x, int y, int width, int height) {
  const bool size_changed = width != w() || height != h();
  Fl_Window::resize(x, y, width, height);
  if (!size_changed || state_.hRC == nullptr) return;
  surface_->make_current();
  Form_Resize(state_, *surface_, ClientWidth(), ClientHeight());
}

}  // namespace texcube
