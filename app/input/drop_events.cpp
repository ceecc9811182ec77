#include "app/input/drop_events.h"

#include <FL/Fl.H>

#include "core/uri_list.h"

namespace texcube {

DropReceiver::~DropReceiver() { Fl::remove_timeout(Deliver, this); }

void DropReceiver::Deliver(void* receiver) {
  auto* self = static_cast<DropReceiver*>(receiver);
  self->commands_.Apply({Action::OpenDrop, self->dropped_});
}

int DropReceiver::Handle(int fl_event, bool cube_shown) {
  if (!cube_shown) return 0;
  switch (fl_event) {
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
    case FL_DND_RELEASE:
      return 1;
    case FL_PASTE: {
      // The text comes from another program: an empty path says the drop
      // held no local file.
      const auto path = FirstFileInUriList(std::string(Fl::event_text(), Fl::event_length()));
      dropped_ = path.value_or("");
      Fl::remove_timeout(Deliver, this);
      Fl::add_timeout(0.0, Deliver, this);
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace texcube
