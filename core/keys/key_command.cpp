#include "core/keys/key_command.h"

namespace texcube {
namespace {

struct NamedKey {
  Key key;
  Command command;
  Command with_shift;
};

// Shift makes the arrows fine and changes nothing else, so a key pressed
// with Shift held by accident still does what it says.
constexpr NamedKey kNamedKeys[] = {
    {Key::Home, Command::ResetView, Command::ResetView},
    {Key::Left, Command::TurnLeft, Command::TurnLeftFine},
    {Key::Right, Command::TurnRight, Command::TurnRightFine},
    {Key::Up, Command::TurnUp, Command::TurnUpFine},
    {Key::Down, Command::TurnDown, Command::TurnDownFine},
    {Key::PageDown, Command::NextPicture, Command::NextPicture},
    {Key::PageUp, Command::PreviousPicture, Command::PreviousPicture},
    {Key::BackSpace, Command::PreviousPicture, Command::PreviousPicture},
    {Key::Escape, Command::LeaveFullscreen, Command::LeaveFullscreen},
    {Key::KeypadPlus, Command::ScaleUp, Command::ScaleUp},
    {Key::KeypadMinus, Command::ScaleDown, Command::ScaleDown},
    {Key::F1, Command::ToggleHelp, Command::ToggleHelp},
    {Key::F5, Command::Reload, Command::Reload},
    {Key::F11, Command::ToggleFullscreen, Command::ToggleFullscreen},
    {Key::F12, Command::Screenshot, Command::Screenshot},
};

struct CharacterKey {
  char character;
  Command command;
};

// Letters in either case, so Caps Lock does not switch the keys off. '=' is
// the unshifted '+' key of US and UK keyboards.
constexpr CharacterKey kCharacterKeys[] = {
    {'o', Command::OpenDialog},       {'O', Command::OpenDialog},
    {'r', Command::ResetView},        {'R', Command::ResetView},
    {'f', Command::ToggleFullscreen}, {'F', Command::ToggleFullscreen},
    {' ', Command::NextPicture},      {'+', Command::ScaleUp},
    {'=', Command::ScaleUp},          {'-', Command::ScaleDown},
    {'?', Command::ToggleHelp},
};

Command NamedKeyCommand(Key key, bool shift) {
  for (const NamedKey& k : kNamedKeys) {
    if (k.key == key) return shift ? k.with_shift : k.command;
  }
  return Command::Nothing;
}

Command CharacterCommand(char character) {
  for (const CharacterKey& k : kCharacterKeys) {
    if (k.character == character) return k.command;
  }
  return Command::Nothing;
}

}  // namespace

// Ctrl and Alt combinations belong to the window manager and to shortcuts
// yet to come, with the one exception of Ctrl+O, which everyone expects to
// open a file.
Command CommandForKey(const KeyStroke& press) {
  const Modifiers& m = press.modifiers;
  if (m.alt) return Command::Nothing;
  if (m.ctrl) {
    const bool o = press.character == 'o' || press.character == 'O';
    return press.key == Key::Character && o && !m.shift ? Command::OpenDialog : Command::Nothing;
  }
  if (press.key == Key::Character) return CharacterCommand(press.character);
  return NamedKeyCommand(press.key, m.shift);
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
