#pragma once

namespace texcube {

// The X input method turns dead keys and compose sequences into letters.
// Only a text field needs it, and the viewer window has none: the file
// dialog's name field is the one place that takes text. Opening it costs
// start-up 10 to 16 ms (Xlib parses the locale's Compose table), so the
// display opens without it and the dialog asks for it back.

// Opens the X display for FLTK as fl_open_display() would (the locale, the
// X error handler, the atoms; the lost-display report comes from
// InstallDisplayLossReport), with the input method left closed until
// GiveBackInputMethod(). Call it before anything else opens the display.
void OpenDisplayWithoutInputMethod();

// Restores the user's locale modifiers and has FLTK open its input method
// now, so a window shown after this call composes from its first key. Does
// nothing when the display was opened some other way or the input method is
// back already.
void GiveBackInputMethod();

}  // namespace texcube
