#pragma once

#include "core/keys/key_command.h"

// FLTK's key events in the terms of the key mapping.
namespace texcube {

// The key from Fl::event_key(), what it typed from Fl::event_text(), the
// modifiers from Fl::event_state().
KeyStroke KeyStrokeFromFltk(int fl_key, const char* text, int fl_state);

}  // namespace texcube
