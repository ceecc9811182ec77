#pragma once

#include <GL/glx.h>

namespace texcube {

// Asks for one buffer swap per display refresh where the GLX offers a swap
// interval (GLX_EXT_swap_control, else GLX_MESA_swap_control), so a spin runs
// at the display's rate. Without either nothing is called: Mesa's
// glXQueryDrawable for the interval crashes when the extension is missing.
void RequestSwapInterval(Display* display, int screen, GLXDrawable drawable);

}  // namespace texcube
