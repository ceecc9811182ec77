#pragma once

namespace texcube {

class MainWindow;

// The keys of the picture commands, for the current FLTK key event: O or
// Ctrl+O the dialog, PageDown or Space the next picture, PageUp or BackSpace
// the previous one, F5 a reload. Returns whether the key was one of them.
bool RunPictureKey(MainWindow& w);

}  // namespace texcube
