#pragma once

namespace texcube {

// The X input method turns dead keys and compose sequences into letters, and
// only a text field needs it: the viewer window takes none, the file dialog's
// name field does. Opening it costs a start-up more than a third of what the
// rest of the toolkit costs (Xlib parses the locale's Compose table for it),
// so the display opens without it and the dialog asks for it back.

// Opens the X display for FLTK as fl_open_display() would (the locale, the
// error handlers, the atoms), but with the input method left closed until
// GiveBackInputMethod(). Call it before anything else opens the display.
void OpenDisplayWithoutInputMethod();

// Restores the locale modifiers the user set and has FLTK open its input
// method now, so a window shown after this call types composed letters from
// its first key. Does nothing when the display was opened some other way or
// the method is back already.
void GiveBackInputMethod();

}  // namespace texcube
