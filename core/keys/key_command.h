#pragma once

#include "core/command.h"

// What a key or a wheel notch asks the viewer to do, without the toolkit:
// the window layer says which key went down and with which modifiers, and
// the answer is one action (or none), looked up in the key table.
namespace texcube {

// The keys the viewer answers by name. Everything that types a character
// (letters, digits, punctuation, the space bar) arrives as Character with
// the character it types.
enum class Key {
  Character,
  Home,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  BackSpace,
  Escape,
  KeypadPlus,
  KeypadMinus,
  F1,
  F5,
  F11,
  F12,
  Other,
};

// The modifiers that choose a command; lock keys never do.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct KeyStroke {
  Key key = Key::Other;
  // For Character: what the key types with the modifiers held ('?' for
  // Shift+/ on a US keyboard), or, with Ctrl, the key's own unshifted
  // character ('o' for Ctrl+O), since Ctrl turns what it types into a
  // control code.
  char character = 0;
  Modifiers modifiers;
};

Action CommandForKey(const KeyStroke& press);

// The wheel: a notch away from the user (a negative step, as toolkits count
// it) enlarges, a notch towards the user shrinks. Returns the number of
// notches, positive to enlarge, at most 64 either way.
int ScaleNotchesForWheel(int wheel_steps);

}  // namespace texcube
