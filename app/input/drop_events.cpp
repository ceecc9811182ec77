#include "app/input/drop_events.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <utility>

#include "core/uri_list.h"

// What we rely on in FLTK 1.3.8's XDND target (fl_x.cxx), to re-check on an
// upgrade:
// - after XdndDrop it converts XdndSelection into the property XA_SECONDARY
//   and sends XdndFinished only once it has pasted the data that arrived
//   there;
// - a SelectionNotify whose property holds no bytes is dropped before the
//   paste: no FL_PASTE, no XdndFinished, and the source waits for good;
// - one with no property at all (the source refused) is pasted as "" but
//   not answered either.
// A system handler sees each X event before FLTK, so it answers those two.

namespace texcube {
namespace {

bool IsXdnd(const XEvent& event, const char* message) {
  return event.type == ClientMessage &&
         event.xclient.message_type == XInternAtom(fl_display, message, False);
}

// Whether the selection's property holds no bytes, read without taking them:
// FLTK reads (and deletes) it next.
bool HoldsNothing(const XSelectionEvent& notify) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(fl_display, notify.requestor, notify.property, 0, 0, False,
                         AnyPropertyType, &type, &format, &count, &left, &data) != Success) {
    return true;
  }
  if (data != nullptr) XFree(data);
  return type == None || left == 0;
}

void SendFinished(unsigned long source, Window target) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = source;
  event.xclient.message_type = XInternAtom(fl_display, "XdndFinished", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(target);  // not accepted, no action
  XSendEvent(fl_display, source, False, NoEventMask, &event);
}

}  // namespace

DropReceiver::DropReceiver(CommandSink& commands) : commands_(commands) {
  Fl::add_system_handler(WatchX, this);
}

DropReceiver::~DropReceiver() {
  Fl::remove_system_handler(WatchX);
  Fl::remove_timeout(Deliver, this);
}

void DropReceiver::Deliver(void* receiver) {
  auto* self = static_cast<DropReceiver*>(receiver);
  self->commands_.Apply({Action::OpenDrop, self->dropped_});
}

void DropReceiver::DeliverLater(std::string path) {
  dropped_ = std::move(path);
  Fl::remove_timeout(Deliver, this);
  Fl::add_timeout(0.0, Deliver, this);
}

int DropReceiver::WatchX(void* x_event, void* receiver) {
  auto* self = static_cast<DropReceiver*>(receiver);
  const XEvent& event = *static_cast<const XEvent*>(x_event);
  if (IsXdnd(event, "XdndDrop")) self->source_ = static_cast<unsigned long>(event.xclient.data.l[0]);
  if (event.type != SelectionNotify || self->source_ == 0 ||
      event.xselection.selection != XInternAtom(fl_display, "XdndSelection", False)) {
    return 0;
  }
  const XSelectionEvent& notify = event.xselection;
  const bool refused = notify.property == None;
  if (refused || (notify.property == XA_SECONDARY && HoldsNothing(notify))) {
    SendFinished(self->source_, notify.requestor);
    if (!refused) self->DeliverLater("");  // FLTK sends no FL_PASTE for it
  }
  self->source_ = 0;
  return 0;  // FLTK goes on as it would
}

int DropReceiver::Handle(int fl_event, bool cube_shown) {
  if (!cube_shown) return 0;
  switch (fl_event) {
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
    case FL_DND_RELEASE:
      return 1;
    case FL_PASTE:
      // The text comes from another program: an empty path says the drop
      // held no local file.
      DeliverLater(FirstFileInUriList(std::string(Fl::event_text(), Fl::event_length())).value_or(""));
      return 1;
    default:
      return 0;
  }
}

}  // namespace texcube
