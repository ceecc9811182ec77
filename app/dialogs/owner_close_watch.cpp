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

}  // namespace

OwnerCloseWatch::OwnerCloseWatch() : timer_(Scan, this) { Fl::add_system_handler(Handle, this); }

OwnerCloseWatch::~OwnerCloseWatch() { Fl::remove_system_handler(Handle); }

bool OwnerCloseWatch::PassOn(unsigned long owner) {
  if (CloseDialogsOver(owner) == 0) return false;
  owner_closed_ = true;
  owner_ = owner;
  return true;
}

int OwnerCloseWatch::Handle(void* event, void* watch) {
  const XEvent& x = *static_cast<const XEvent*>(event);
  return IsCloseRequest(x) && static_cast<OwnerCloseWatch*>(watch)->PassOn(x.xclient.window);
}

void OwnerCloseWatch::Scan(void* watch) {
  auto* self = static_cast<OwnerCloseWatch*>(watch);
  if (fl_display == nullptr) return;
  // GTK's timer can fire while FLTK is still mapping the dialog, before it
  // listens for the dialog's answer: the request is repeated until it ends.
  if (self->owner_closed_) CloseDialogsOver(self->owner_);
  std::vector<XEvent> others;
  XEvent event;
  while (XCheckTypedEvent(fl_display, ClientMessage, &event)) {
    if (!IsCloseRequest(event) || !self->PassOn(event.xclient.window)) others.push_back(event);
  }
  // XPutBackEvent puts in front: last first keeps their order.
  for (auto it = others.rbegin(); it != others.rend(); ++it) XPutBackEvent(fl_display, &*it);
}

}  // namespace texcube
