#pragma once

#include <cstdint>

#include "core/viewer_state.h"
#include "core/viewer_window.h"

// FLTK's mouse events in the terms of the viewer's handlers.
namespace texcube {

// FLTK's left, middle and right (1, 2, 3) as 1, 4, 2; any other button 0,
// which no handler acts on.
std::int16_t ButtonFromFltk(int fl_button);
// The buttons held, from Fl::event_state(), as the mask of the same values.
std::int16_t HeldButtonsFromFltk(int fl_state);
// Shift, Ctrl, Alt from Fl::event_state() as the mask 1, 2, 4.
std::int16_t ModifiersFromFltk(int fl_state);

// Passes the current FLTK mouse event, with its coordinates relative to the
// widget that got it, to Form_MouseDown, Form_MouseMove or Form_MouseUp.
// Returns 1 for press, drag, move, release, enter and leave: FLTK sends drags
// and releases only to a widget that took the press, and plain moves only to
// one that took the enter.
int HandleMouseEvent(int fl_event, ViewerState& s, ViewerWindow& w);

}  // namespace texcube
