#pragma once

#include <string>
#include <vector>

#include "core/message.h"

namespace texcube {

// The one or two lines message takes on a band width pixels wide, as
// LayOutMessage lays them out in the band's font. Needs the GL context
// current: the font's glyphs are display lists.
std::vector<std::string> MessageLines(const Message& message, int width);

// Draws the lines over the frame in the current context, after the cube and
// before the swap: a dark band across the bottom of a width x height GL
// area, the lines on it. Allocates nothing; leaves the GL state as it found
// it.
void DrawMessageLines(const std::vector<std::string>& lines, int width, int height);

}  // namespace texcube
