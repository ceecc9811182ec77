#include "app/input/mouse_events.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>

#include "core/mouse_interaction.h"

namespace texcube {

std::int16_t ButtonFromFltk(int fl_button) {
  switch (fl_button) {
    case FL_LEFT_MOUSE:
      return kLeftButton;
    case FL_MIDDLE_MOUSE:
      return kMiddleButton;
    case FL_RIGHT_MOUSE:
      return kRightButton;
    default:
      return 0;
  }
}

std::int16_t HeldButtonsFromFltk(int fl_state) {
  std::int16_t mask = 0;
  if (fl_state & FL_BUTTON1) mask |= kLeftButton;
  if (fl_state & FL_BUTTON2) mask |= kMiddleButton;
  if (fl_state & FL_BUTTON3) mask |= kRightButton;
  return mask;
}

std::int16_t ModifiersFromFltk(int fl_state) {
  std::int16_t mask = 0;
  if (fl_state & FL_SHIFT) mask |= kShiftMask;
  if (fl_state & FL_CTRL) mask |= kCtrlMask;
  if (fl_state & FL_ALT) mask |= kAltMask;
  return mask;
}

namespace {

// FLTK on X11 merges pointer motion into one move sent after the batch of X
// events it read, and drops that move when a button event comes later in
// the same batch. A quick drag released before the program woke up would
// then never have moved: no turn, no spin, no scale. The release still
// carries the pointer position, so the lost move is delivered before it.
// A release where the last move was delivered adds nothing: the position
// equals the one recorded, and a second move there would stop the spin.
void DeliverDroppedMove(ViewerState& s, ViewerWindow& w, int state) {
  if (!s.Dragging || Fl::event_button() != FL_LEFT_MOUSE) return;
  if (Fl::event_x() == s.BeginX && Fl::event_y() == s.BeginY) return;
  Form_MouseMove(s, w, HeldButtonsFromFltk(state) | kLeftButton, ModifiersFromFltk(state),
                 static_cast<float>(Fl::event_x()), static_cast<float>(Fl::event_y()));
}

}  // namespace

int HandleMouseEvent(int fl_event, ViewerState& s, ViewerWindow& w) {
  const auto x = static_cast<float>(Fl::event_x());
  const auto y = static_cast<float>(Fl::event_y());
  const int state = Fl::event_state();
  switch (fl_event) {
    case FL_PUSH:
      Form_MouseDown(s, ButtonFromFltk(Fl::event_button()), ModifiersFromFltk(state), x, y);
      return 1;
    case FL_RELEASE:
      DeliverDroppedMove(s, w, state);
      Form_MouseUp(s, ButtonFromFltk(Fl::event_button()), ModifiersFromFltk(state), x, y);
      return 1;
    case FL_DRAG:
    case FL_MOVE:
      Form_MouseMove(s, w, HeldButtonsFromFltk(state), ModifiersFromFltk(state), x, y);
      return 1;
    case FL_ENTER:
    case FL_LEAVE:
      return 1;
    default:
      return 0;
  }
}

}  // namespace texcube
