#pragma once

namespace texcube {

// When the X server goes away (or drops the connection), Xlib calls its I/O
// error handler and ends the program; FLTK's prints a bare "X I/O error".
// Ours prints one line saying texcube lost its display, naming it, and exits
// with status 1. Xlib keeps one handler for the whole process and GTK
// installs its own when it opens its display for the file dialog, so the
// dialog installs ours again while GTK runs. Opens FLTK's display if it is
// not open yet (FLTK installs its handler then).
void InstallDisplayLossReport();

}  // namespace texcube
