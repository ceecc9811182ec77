// FLTK's key events as the key mapping sees them: named keys by their FLTK
// code, characters by what they type, Ctrl combinations by the key itself.
#include <FL/Enumerations.H>
#include <gtest/gtest.h>

#include "app/input/key_events.h"

namespace texcube::test {
namespace {

TEST(FltkKeyMapping, KeysBecomeKeyStrokes) {
  const struct {
    int fl_key;
    const char* text;
    int fl_state;
    Key key;
    char character;
  } cases[] = {
      {FL_Home, "", 0, Key::Home, 0},
      {FL_Left, "", FL_SHIFT, Key::Left, 0},
      {FL_Page_Down, "", 0, Key::PageDown, 0},
      {FL_BackSpace, "\b", 0, Key::BackSpace, 0},
      {FL_Escape, "\x1b", 0, Key::Escape, 0},
      {FL_KP + '+', "+", 0, Key::KeypadPlus, 0},
      {FL_KP + '-', "-", 0, Key::KeypadMinus, 0},
      {FL_F + 1, "", 0, Key::F1, 0},
      {FL_F + 12, "", 0, Key::F12, 0},
      {'/', "?", FL_SHIFT, Key::Character, '?'},
      {'=', "+", FL_SHIFT, Key::Character, '+'},
      {' ', " ", 0, Key::Character, ' '},
      {'o', "\x0f", FL_CTRL, Key::Character, 'o'},  // Ctrl+O types a control code
      {'r', "R", FL_CAPS_LOCK, Key::Character, 'R'},
      {FL_F + 2, "", 0, Key::Other, 0},
      {FL_Shift_L, "", FL_SHIFT, Key::Other, 0},
      {0xe9, "\xc3\xa9", 0, Key::Other, 0},  // an accented letter, two bytes
  };
  for (const auto& c : cases) {
    const KeyStroke stroke = KeyStrokeFromFltk(c.fl_key, c.text, c.fl_state);
    EXPECT_EQ(stroke.key, c.key) << std::hex << c.fl_key;
    EXPECT_EQ(stroke.character, c.character) << std::hex << c.fl_key;
  }
}

TEST(FltkKeyMapping, ModifiersAreShiftCtrlAndAltOnly) {
  const KeyStroke all = KeyStrokeFromFltk(FL_Home, "", FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
  EXPECT_TRUE(all.modifiers.shift && all.modifiers.ctrl && all.modifiers.alt);
  const KeyStroke locks = KeyStrokeFromFltk(FL_Home, "", FL_CAPS_LOCK | FL_NUM_LOCK | FL_META);
  EXPECT_FALSE(locks.modifiers.shift || locks.modifiers.ctrl || locks.modifiers.alt);
}

// X types 'E' for E under Caps Lock and 'e' for Shift+E: the way is Shift's.
TEST(FltkKeyMapping, CapsLockDoesNotTurnTheExposureKeyAround) {
  EXPECT_EQ(CommandForKey(KeyStrokeFromFltk('e', "E", FL_CAPS_LOCK)), Action::ExposureUp);
  EXPECT_EQ(CommandForKey(KeyStrokeFromFltk('e', "e", FL_CAPS_LOCK | FL_SHIFT)),
            Action::ExposureDown);
  EXPECT_EQ(CommandForKey(KeyStrokeFromFltk('e', "E", FL_SHIFT)), Action::ExposureDown);
}

}  // namespace
}  // namespace texcube::test
