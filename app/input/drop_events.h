#pragma once

#include <string>

#include "core/command_sink.h"

namespace texcube {

// A file dropped on the window from a file manager: takes the drag (FLTK's
// FL_DND_* events), then sends the first local file of the text/uri-list
// that arrives with FL_PASTE as Action::OpenDrop. The command goes from the
// event loop after the drop has been answered, so the source is not kept
// waiting while the picture decodes; a second drop before the loop came
// round replaces the first.
class DropReceiver {
 public:
  explicit DropReceiver(CommandSink& commands) : commands_(commands) {}
  ~DropReceiver();
  DropReceiver(const DropReceiver&) = delete;
  DropReceiver& operator=(const DropReceiver&) = delete;

  // Returns 1 for the events it takes. Before the cube is up (cube_shown
  // false) there is no picture to replace: the start-up dialog is the way
  // in then, and it takes nothing.
  int Handle(int fl_event, bool cube_shown);

 private:
  static void Deliver(void* receiver);

  CommandSink& commands_;
  std::string dropped_;
};

}  // namespace texcube
