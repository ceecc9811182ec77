#include "core/keys/key_command.h"

#include "core/keys/key_table.h"

namespace texcube {
namespace {

bool Matches(const KeyBinding& b, const KeyStroke& press) {
  if (b.key != press.key || b.ctrl != press.modifiers.ctrl) return false;
  return b.key != Key::Character || b.character == press.character;
}

}  // namespace

// Ctrl and Alt combinations belong to the window manager and to shortcuts
// yet to come, with the one exception of Ctrl+O, which everyone expects to
// open a file.
Action CommandForKey(const KeyStroke& press) {
  if (press.modifiers.alt) return Action::Nothing;
  for (const KeyBinding& b : kKeyBindings) {
    if (Matches(b, press)) return press.modifiers.shift ? b.with_shift : b.action;
  }
  return Action::Nothing;
}

// A burst of steps in one event is clamped: more than a few dozen notches at
// once is no gesture, and negating INT_MIN is undefined.
int ScaleNotchesForWheel(int wheel_steps) {
  constexpr int kMostNotches = 64;
  if (wheel_steps > kMostNotches) return -kMostNotches;
  if (wheel_steps < -kMostNotches) return kMostNotches;
  return -wheel_steps;
}

}  // namespace texcube
