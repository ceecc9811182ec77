#include "app/startup/event_loop.h"

#include <FL/Fl.H>

#include "core/mouse_interaction.h"

namespace texcube {

void RunEventLoop(ViewerState& s, ViewerWindow& w) {
  for (;;) {
    Fl::check();
    if (s.QuitRequested) return;
    if (s.Spinning) {
      SpinStep(s, w);
    } else {
      Fl::wait();
    }
  }
}

}  // namespace texcube
