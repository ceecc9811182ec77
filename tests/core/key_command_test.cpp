/*
 * Checks which viewer action a key stroke gives and how many scale notches a wheel movement gives.
 * The tests build strokes with Named and Typed, pass them to CommandForKey and compare the
 * returned Action, covering bound keys, Shift, Ctrl and Alt combinations, and keys without a
 * command. The wheel test calls ScaleNotchesForWheel directly. No state passes between calls, so
 * the tests and their table rows can stand in any order.
 */
#include "core/keys/key_command.h"

#include <gtest/gtest.h>

#include <climits>

namespace texcube {
namespace {

// The three flags are Shift, Ctrl and Alt, in that order.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
constexpr Modifiers kCtrlShift{true, true, false};

// A named key carries character 0. Typed does the reverse: its key is always Character, and the
// char tells which one.
KeyStroke Named(Key key, Modifiers m = kNone) { return {key, 0, m}; }
KeyStroke Typed(char c, Modifiers m = kNone) { return {Key::Character, c, m}; }

// Letters appear in both cases where Caps Lock could change them, since the character arrives as
// typed while the Shift flag is reported separately.
TEST(KeyCommand, EveryKeyOfTheViewerGivesItsCommand) {
  const struct {
    KeyStroke press;
    Action command;
  } cases[] = {
      {Typed('o', kCtrl), Action::OpenDialog},
      {Typed('O', kCtrl), Action::OpenDialog},  // with Caps Lock on
      {Typed('o'), Action::OpenDialog},
      {Typed('O', kShift), Action::OpenDialog},
      {Named(Key::PageDown), Action::NextPicture},
      {Typed(' '), Action::NextPicture},
      {Named(Key::PageUp), Action::PreviousPicture},
      {Named(Key::BackSpace), Action::PreviousPicture},
      {Named(Key::F5), Action::Reload},
      {Named(Key::Home), Action::ResetView},
      {Typed('r'), Action::ResetView},
      {Typed('R'), Action::ResetView},
      {Named(Key::Left), Action::TurnLeft},
      {Named(Key::Right), Action::TurnRight},
      {Named(Key::Up), Action::TurnUp},
      {Named(Key::Down), Action::TurnDown},
      {Named(Key::Left, kShift), Action::TurnLeftFine},
      {Named(Key::Right, kShift), Action::TurnRightFine},
      {Named(Key::Up, kShift), Action::TurnUpFine},
      {Named(Key::Down, kShift), Action::TurnDownFine},
      {Typed('+', kShift), Action::ScaleUp},  // Shift+= on a US keyboard
      {Typed('+'), Action::ScaleUp},          // its own key elsewhere
      {Typed('='), Action::ScaleUp},
      {Named(Key::KeypadPlus), Action::ScaleUp},
      {Typed('-'), Action::ScaleDown},
      {Named(Key::KeypadMinus), Action::ScaleDown},
      {Named(Key::F11), Action::ToggleFullscreen},
      {Typed('f'), Action::ToggleFullscreen},
      {Typed('F'), Action::ToggleFullscreen},
      {Named(Key::Escape), Action::LeaveFullscreen},
      {Named(Key::F12), Action::Screenshot},
      {Named(Key::F1), Action::ToggleHelp},
      {Typed('?', kShift), Action::ToggleHelp},
      {Typed('c'), Action::ToggleCubeMap},
      {Typed('I'), Action::ToggleInside},
      {Typed('a'), Action::CycleAlpha},
      {Typed('1'), Action::ShowRed},
      {Typed('4'), Action::ShowAlpha},
      {Typed('0'), Action::ShowAllChannels},
      {Typed('N'), Action::ToggleFiltering},
      {Typed('m'), Action::ToggleMipmaps},
      {Typed('t'), Action::CycleTiling},
      {Typed('P'), Action::PrintTexel},
      // The Shift key decides E's way, not the letter's case: Caps Lock
      // types 'E' without Shift and 'e' with it.
      {Typed('e'), Action::ExposureUp},
      {Typed('E', kShift), Action::ExposureDown},
      {Typed('E'), Action::ExposureUp},
      {Typed('e', kShift), Action::ExposureDown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandForKey(c.press), c.command)
        << "key " << static_cast<int>(c.press.key) << " character '" << c.press.character << "'";
  }
}

// Compares with the same key unshifted instead of a fixed action, so giving a key another command
// does not break this test. The arrows are left out because Shift selects their fine turn.
TEST(KeyCommand, ShiftChangesOnlyTheArrowsAndIsIgnoredElsewhere) {
  for (Key key : {Key::Home, Key::PageDown, Key::PageUp, Key::BackSpace, Key::Escape, Key::F1,
                  Key::F5, Key::F11, Key::F12, Key::KeypadPlus, Key::KeypadMinus}) {
    EXPECT_EQ(CommandForKey(Named(key, kShift)), CommandForKey(Named(key)))
        << static_cast<int>(key);
  }
}

// The plain keys here do have commands, so an ignored modifier would show up as an action. Ctrl+O
// counts only with Ctrl alone: adding Shift or Alt gives Nothing.
TEST(KeyCommand, CtrlAndAltCombinationsDoNothingButCtrlO) {
  const KeyStroke cases[] = {
      Typed('o', kAlt),         Typed('o', kCtrlShift),     Typed('r', kCtrl),
      Typed('f', kCtrl),        Typed('+', kCtrl),          Named(Key::Left, kCtrl),
      Named(Key::Home, kAlt),   Named(Key::F11, kAlt),      Named(Key::Escape, kCtrl),
      Named(Key::F12, kCtrl),   Typed('o', {false, true, true}),
  };
  for (const KeyStroke& press : cases) {
    EXPECT_EQ(CommandForKey(press), Action::Nothing)
        << "key " << static_cast<int>(press.key) << " character '" << press.character << "'";
  }
}

TEST(KeyCommand, OtherKeysAndCharactersDoNothing) {
  // '_' is Shift and '-' on a US keyboard and has no command, unlike '+', which shares its key
  // with '='. '\0' is the character that named keys carry, and it must not match a binding when it
  // comes as typed.
  for (char c : {'b', 'z', 'x', '5', '9', '/', '_', '\t', '\r', '\0'}) {
    EXPECT_EQ(CommandForKey(Typed(c)), Action::Nothing) << int(c);
  }
  EXPECT_EQ(CommandForKey(Named(Key::Other)), Action::Nothing);
  EXPECT_EQ(CommandForKey(Named(Key::Other, kShift)), Action::Nothing);
}

TEST(KeyCommand, WheelAwayFromTheUserEnlargesOneNotchPerStep) {
  EXPECT_EQ(ScaleNotchesForWheel(-1), 1);
  EXPECT_EQ(ScaleNotchesForWheel(1), -1);
  EXPECT_EQ(ScaleNotchesForWheel(-3), 3);
  EXPECT_EQ(ScaleNotchesForWheel(0), 0);
  // The sign flips and the result stays within 64 notches either way. INT_MIN has no positive
  // counterpart in int, so the limit has to apply before the negation: negating first would
  // overflow.
  EXPECT_EQ(ScaleNotchesForWheel(INT_MIN), 64);
  EXPECT_EQ(ScaleNotchesForWheel(INT_MAX), -64);
}

}  // namespace
}  // namespace texcube
