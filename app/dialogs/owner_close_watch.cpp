#include "app/dialogs/owner_close_watch.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <vector>

namespace texcube {
namespace {

bool IsCloseRequest(const XEvent& event) {
  return event.type == ClientMessage && event.xclient.format == 32 &&
         event.xclient.message_type == XInternAtom(fl_display, "WM_PROTOCOLS", False) &&
         static_cast<Atom>(event.xclient.data.l[0]) ==
             XInternAtom(fl_display, "WM_DELETE_WINDOW", False);
}

void RequestClose(Window window) {
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = window;
  close.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(fl_display, window, False, NoEventMask, &close);
}

// Asks every top-level window that is transient for owner (the dialogs over
// it, GTK's included: they live on GTK's own connection but on the same
// server) to close; returns how many there were.
int CloseDialogsOver(Window owner) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(fl_display, RootWindow(fl_display, fl_screen), &root, &parent, &children, &count)) {
    return 0;
  }
  int closed = 0;
  for (unsigned int i = 0; i < count; ++i) {
    Window over = 0;
    if (XGetTransientForHint(fl_display, children[i], &over) && over == owner) {
      RequestClose(children[i]);
      ++closed;
    }
  }
  if (children != nullptr) XFree(children);
  XFlush(fl_display);
  return closed;
}

// A close request for a window with dialogs over it is passed on to them.
bool PassedOn(const XEvent& event) {
  return IsCloseRequest(event) && CloseDialogsOver(event.xclient.window) > 0;
}

}  // namespace

OwnerCloseWatch::OwnerCloseWatch() : timer_(Scan, this) { Fl::add_system_handler(Handle, this); }

OwnerCloseWatch::~OwnerCloseWatch() { Fl::remove_system_handler(Handle); }

int OwnerCloseWatch::Handle(void* event, void* watch) {
  if (!PassedOn(*static_cast<const XEvent*>(event))) return 0;
  static_cast<OwnerCloseWatch*>(watch)->owner_closed_ = true;
  return 1;
}

void OwnerCloseWatch::Scan(void* watch) {
  if (fl_display == nullptr) return;
  std::vector<XEvent> others;
  XEvent event;
  while (XCheckTypedEvent(fl_display, ClientMessage, &event)) {
    if (PassedOn(event)) {
      static_cast<OwnerCloseWatch*>(watch)->owner_closed_ = true;
    } else {
      others.push_back(event);
    }
  }
  // XPutBackEvent puts in front: last first keeps their order.
  for (auto it = others.rbegin(); it != others.rend(); ++it) XPutBackEvent(fl_display, &*it);
}

}  // namespace texcube
