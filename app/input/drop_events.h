#pragma once

#include <string>

#include "core/command_sink.h"

namespace texcube {

// A file dropped on the window from a file manager: takes the drag (FLTK's
// FL_DND_* events), then sends the first local file of the text/uri-list
// that arrives with FL_PASTE as Action::OpenDrop. The command goes from the
// event loop after the drop has been answered, so the source is not kept
// waiting while the picture decodes; a second drop before the loop came
// round replaces the first. A drop that hands over no data at all, which
// FLTK 1.3 neither pastes nor answers, is answered here and says so too.
class DropReceiver {
 public:
  explicit DropReceiver(CommandSink& commands);
  ~DropReceiver();
  DropReceiver(const DropReceiver&) = delete;
  DropReceiver& operator=(const DropReceiver&) = delete;

  // Returns 1 for the events it takes. Before the cube is up (cube_shown
  // false) there is no picture to replace: the start-up dialog is the way
  // in then, and it takes nothing.
  int Handle(int fl_event, bool cube_shown);

 private:
  static void Deliver(void* receiver);
  // Sees the X events before FLTK does, for the drops FLTK leaves unanswered.
  static int WatchX(void* x_event, void* receiver);
  void DeliverLater(std::string path);

  CommandSink& commands_;
  std::string dropped_;
  unsigned long source_ = 0;  // the window of the drop under way
};

}  // namespace texcube
