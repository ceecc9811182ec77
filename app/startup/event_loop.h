#pragma once

#include "core/viewer_state.h"
#include "core/viewer_window.h"

namespace texcube {

// Until QuitRequested: handle every pending event, then one spin step while
// the cube spins. With nothing spinning the loop sleeps in the toolkit until
// the next event rather than polling, so an idle viewer costs no CPU.
void RunEventLoop(ViewerState& s, ViewerWindow& w);

}  // namespace texcube
