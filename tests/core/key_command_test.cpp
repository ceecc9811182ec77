#include "core/keys/key_command.h"

#include <gtest/gtest.h>

#include <climits>

namespace texcube {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
constexpr Modifiers kCtrlShift{true, true, false};

KeyStroke Named(Key key, Modifiers m = kNone) { return {key, 0, m}; }
KeyStroke Typed(char c, Modifiers m = kNone) { return {Key::Character, c, m}; }

TEST(KeyCommand, EveryKeyOfTheViewerGivesItsCommand) {
  const struct {
    KeyStroke press;
    Command command;
  } cases[] = {
      {Typed('o', kCtrl), Command::OpenDialog},
      {Typed('O', kCtrl), Command::OpenDialog},  // with Caps Lock on
      {Typed('o'), Command::OpenDialog},
      {Typed('O', kShift), Command::OpenDialog},
      {Named(Key::PageDown), Command::NextPicture},
      {Typed(' '), Command::NextPicture},
      {Named(Key::PageUp), Command::PreviousPicture},
      {Named(Key::BackSpace), Command::PreviousPicture},
      {Named(Key::F5), Command::Reload},
      {Named(Key::Home), Command::ResetView},
      {Typed('r'), Command::ResetView},
      {Typed('R'), Command::ResetView},
      {Named(Key::Left), Command::TurnLeft},
      {Named(Key::Right), Command::TurnRight},
      {Named(Key::Up), Command::TurnUp},
      {Named(Key::Down), Command::TurnDown},
      {Named(Key::Left, kShift), Command::TurnLeftFine},
      {Named(Key::Right, kShift), Command::TurnRightFine},
      {Named(Key::Up, kShift), Command::TurnUpFine},
      {Named(Key::Down, kShift), Command::TurnDownFine},
      {Typed('+', kShift), Command::ScaleUp},  // Shift+= on a US keyboard
      {Typed('+'), Command::ScaleUp},          // its own key elsewhere
      {Typed('='), Command::ScaleUp},
      {Named(Key::KeypadPlus), Command::ScaleUp},
      {Typed('-'), Command::ScaleDown},
      {Named(Key::KeypadMinus), Command::ScaleDown},
      {Named(Key::F11), Command::ToggleFullscreen},
      {Typed('f'), Command::ToggleFullscreen},
      {Typed('F'), Command::ToggleFullscreen},
      {Named(Key::Escape), Command::LeaveFullscreen},
      {Named(Key::F12), Command::Screenshot},
      {Named(Key::F1), Command::ToggleHelp},
      {Typed('?', kShift), Command::ToggleHelp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandForKey(c.press), c.command)
        << "key " << static_cast<int>(c.press.key) << " character '" << c.press.character << "'";
  }
}

TEST(KeyCommand, ShiftChangesOnlyTheArrowsAndIsIgnoredElsewhere) {
  for (Key key : {Key::Home, Key::PageDown, Key::PageUp, Key::BackSpace, Key::Escape, Key::F1,
                  Key::F5, Key::F11, Key::F12, Key::KeypadPlus, Key::KeypadMinus}) {
    EXPECT_EQ(CommandForKey(Named(key, kShift)), CommandForKey(Named(key)))
        << static_cast<int>(key);
  }
}

TEST(KeyCommand, CtrlAndAltCombinationsDoNothingButCtrlO) {
  const KeyStroke cases[] = {
      Typed('o', kAlt),         Typed('o', kCtrlShift),     Typed('r', kCtrl),
      Typed('f', kCtrl),        Typed('+', kCtrl),          Named(Key::Left, kCtrl),
      Named(Key::Home, kAlt),   Named(Key::F11, kAlt),      Named(Key::Escape, kCtrl),
      Named(Key::F12, kCtrl),   Typed('o', {false, true, true}),
  };
  for (const KeyStroke& press : cases) {
    EXPECT_EQ(CommandForKey(press), Command::Nothing)
        << "key " << static_cast<int>(press.key) << " character '" << press.character << "'";
  }
}

TEST(KeyCommand, OtherKeysAndCharactersDoNothing) {
  for (char c : {'a', 'z', 'x', '1', '0', '/', '_', '\t', '\r', '\0'}) {
    EXPECT_EQ(CommandForKey(Typed(c)), Command::Nothing) << int(c);
  }
  EXPECT_EQ(CommandForKey(Named(Key::Other)), Command::Nothing);
  EXPECT_EQ(CommandForKey(Named(Key::Other, kShift)), Command::Nothing);
}

TEST(KeyCommand, WheelAwayFromTheUserEnlargesOneNotchPerStep) {
  EXPECT_EQ(ScaleNotchesForWheel(-1), 1);
  EXPECT_EQ(ScaleNotchesForWheel(1), -1);
  EXPECT_EQ(ScaleNotchesForWheel(-3), 3);
  EXPECT_EQ(ScaleNotchesForWheel(0), 0);
  EXPECT_EQ(ScaleNotchesForWheel(INT_MIN), 64);
  EXPECT_EQ(ScaleNotchesForWheel(INT_MAX), -64);
}

}  // namespace
}  // namespace texcube
