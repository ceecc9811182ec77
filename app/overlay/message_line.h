#pragma once

#include <string>

namespace texcube {

// Draws line over the frame in the current context, after the cube and
// before the swap: a dark band across the bottom of a width x height GL
// area, the text on it. Leaves the GL state as it found it.
void DrawMessageLine(const std::string& line, int width, int height);

}  // namespace texcube
