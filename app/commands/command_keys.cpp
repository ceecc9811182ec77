/*
 * Turns the current FLTK key event into one picture command and runs it before returning, so true
 * means the key was used up, even when the command failed.
 */
#include "app/commands/command_keys.h"

#include <FL/Fl.H>

#include "app/commands/open_picture.h"
#include "app/commands/step_picture.h"

namespace texcube {

bool RunPictureKey(MainWindow& w) {
  // Alt and the logo key belong to the window manager's shortcuts.
  if ((Fl::event_state() & (FL_ALT | FL_META)) != 0) return false;
  // Ctrl and Shift are not tested, so Ctrl+O and Shift+O arrive here as 'o' too.
  switch (Fl::event_key()) {
    case 'o':
      OpenWithDialog(w);
      return true;
    case FL_Page_Down:
    case ' ':
      StepPicture(w, StepDirection::Next);
      return true;
    case FL_Page_Up:
    case FL_BackSpace:
      StepPicture(w, StepDirection::Previous);
      return true;
    case FL_F + 5:
      ReloadPicture(w);
      return true;
    default:
      return false;
  }
}

}  // namespace texcube
