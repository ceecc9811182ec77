#pragma once

#include <string>

class Fl_Widget;

namespace texcube {

// One line of text over the cube, for failures once the viewer runs (a
// picture that cannot be opened, a reload that failed). Start-up keeps its
// message boxes. The line also goes to stderr, and it goes away after a few
// seconds or with ClearMessageLine, whichever comes first.
void ShowMessageLine(const std::string& line);
void ClearMessageLine();

// The GL window that the line is drawn over; it is redrawn whenever the line
// appears or goes.
void SetMessageLineSurface(Fl_Widget* surface);

// Draws the line, if there is one, over the frame in the current context:
// after the cube, before the swap. With no line it makes no GL call at all,
// so frames without a message stay exactly what the renderer drew.
void DrawMessageLine();

}  // namespace texcube
