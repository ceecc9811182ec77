#pragma once

#include "core/message.h"

namespace texcube {

// Draws message over the frame in the current context, after the cube and
// before the swap: a dark band across the bottom of a width x height GL
// area, the message on it in one or two lines as LayOutMessage lays it out
// for the width. Leaves the GL state as it found it.
void DrawMessageLine(const Message& message, int width, int height);

}  // namespace texcube
