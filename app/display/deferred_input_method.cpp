#include "app/display/deferred_input_method.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <iterator>

// Relies on FLTK 1.3.8's X11 code (src/Fl_x.cxx):
// - fl_open_display(Display*) interns its atoms one XInternAtom each, then
//   calls XOpenIM under the current locale modifiers; when that fails it says
//   "XOpenIM() failed" through Fl::warning (the first time only) and runs
//   without an input method, typing plain keysyms.
// - fl_handle() on an EnterNotify for one of its windows (any detail but
//   NotifyInferior) calls XOpenIM again while it has no input method (until
//   the give-back that fails at once), and the next FocusIn binds the new
//   input context to the focused window.
// - Only fl_open_display() without a Display sets the locale and the X error
//   handlers; given a Display, FLTK leaves both to the caller.
namespace texcube {
namespace {

// No input method server registers this name, so XOpenIM gives up after one
// look at the root window instead of parsing the Compose table (10 to 16 ms
// in C.UTF-8 here). It comes first, so it wins over the user's XMODIFIERS.
constexpr const char* kNoInputMethod = "@im=texcube-deferred";

// What fl_open_display(Display*) interns in FLTK 1.3.8. Xlib caches atoms it
// has interned, so one batch here spares FLTK's 38 round trips.
const char* const kFltkAtoms[] = {
    "WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD", "TIMESTAMP",
    "PRIMARY_TIMESTAMP", "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter",
    "XdndTypeList", "XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus", "XdndActionCopy",
    "XdndFinished", "text/uri-list", "text/plain;charset=UTF-8", "text/plain;charset=utf-8",
    "text/plain", "TEXT", "COMPOUND_TEXT", "UTF8_STRING", "image/bmp", "image/png", "INCR",
    "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_FULLSCREEN_MONITORS", "_NET_WORKAREA",
    "_NET_WM_ICON", "_NET_ACTIVE_WINDOW",
    // Set on every top-level window with its title.
    "WM_LOCALE_NAME",
};

// Whether the input method is still kept closed: Xlib's current modifiers
// say so, so no flag of ours can disagree with them.
bool Deferred() {
  const char* current = XSetLocaleModifiers(nullptr);
  return current != nullptr && std::strstr(current, kNoInputMethod + 1) != nullptr;
}

// The same report as FLTK's own handler: an X error is a warning naming the
// request and the resource. (A lost connection is the display-loss report's,
// installed right after the display is open.)
int OnError(Display* display, XErrorEvent* error) {
  char request[32];
  std::snprintf(request, sizeof request, "XRequest.%d", error->request_code);
  char request_name[128];
  XGetErrorDatabaseText(display, "", request, request, request_name, sizeof request_name);
  char reason[128];
  XGetErrorText(display, error->error_code, reason, sizeof reason);
  Fl::warning("%s: %s 0x%lx", request_name, reason, error->resourceid);
  return 0;
}

void Silent(const char*, ...) {}

void InternFltkAtoms(Display* display) {
  Atom atoms[std::size(kFltkAtoms)];
  XInternAtoms(display, const_cast<char**>(kFltkAtoms), static_cast<int>(std::size(kFltkAtoms)),
               False, atoms);
}

// Has FLTK handle the pointer entering window now, where the pointer really
// is, so its idea of the pointer stays true; it opens the input method then.
void HandEnterNotify(Window window) {
  // FLTK keeps a pointer to the event it handles until the next one.
  static XEvent enter;
  enter = XEvent{};
  XCrossingEvent& e = enter.xcrossing;
  e.type = EnterNotify;
  e.display = fl_display;
  e.window = window;
  e.time = fl_event_time;
  e.mode = NotifyNormal;
  e.detail = NotifyNonlinear;
  e.same_screen = True;
  Window child = 0;
  XQueryPointer(fl_display, window, &e.root, &child, &e.x_root, &e.y_root, &e.x, &e.y, &e.state);
  fl_handle(enter);
}

}  // namespace

void OpenDisplayWithoutInputMethod() {
  if (fl_display != nullptr) return;
  std::setlocale(LC_CTYPE, "");
  XSetLocaleModifiers(kNoInputMethod);
  XSetErrorHandler(OnError);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
  InternFltkAtoms(display);
  // The failure is ours, not the user's: FLTK's warning about it would be noise.
  void (*warning)(const char*, ...) = Fl::warning;
  Fl::warning = Silent;
  fl_open_display(display);
  Fl::warning = warning;
}

void GiveBackInputMethod() {
  if (!Deferred()) return;
  // What fl_open_display() sets: the user's XMODIFIERS, or the locale's default.
  XSetLocaleModifiers("");
  // Without a shown window FLTK opens it at the next EnterNotify by itself.
  Fl_Window* window = Fl::first_window();
  if (window != nullptr && fl_xid(window) != 0) HandEnterNotify(fl_xid(window));
}

}  // namespace texcube
