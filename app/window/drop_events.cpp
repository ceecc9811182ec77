#include "app/window/drop_events.h"

#include <FL/Fl.H>

#include <string>

#include "app/commands/open_picture.h"
#include "app/overlay/message_line.h"
#include "app/window/main_window.h"
#include "core/uri_list.h"

namespace texcube {
namespace {

std::string g_dropped;

void OpenDropped(void* window) {
  OpenFile(*static_cast<MainWindow*>(window), g_dropped);
}

}  // namespace

int HandleDropEvent(int fl_event, MainWindow& w) {
  // Before the cube is up there is no picture to replace: the start-up
  // dialog is the way in then.
  if (w.state().hRC == nullptr) return 0;
  switch (fl_event) {
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
    case FL_DND_RELEASE:
      return 1;
    case FL_PASTE: {
      const auto path = FirstFileInUriList(std::string(Fl::event_text(), Fl::event_length()));
      if (!path) {
        ShowMessageLine("The drop held no local file");
        return 1;
      }
      // A second drop before the loop came round replaces the first.
      g_dropped = *path;
      Fl::remove_timeout(OpenDropped, &w);
      Fl::add_timeout(0.0, OpenDropped, &w);
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace texcube
