/*
 * Turns one FLTK key press into a KeyStroke: the modifiers first, then a lookup in the table of
 * named keys, then the typed character. A press that matches neither keeps KeyStroke's default key
 * and character, with its modifiers set.
 */
#include "app/input/key_events.h"

#include <FL/Enumerations.H>

#include <cstring>

namespace texcube {
namespace {

struct FltkKey {
  int fl_key;
  Key key;
};

constexpr FltkKey kFltkKeys[] = {
    {FL_Home, Key::Home},           {FL_Left, Key::Left},
    {FL_Right, Key::Right},         {FL_Up, Key::Up},
    {FL_Down, Key::Down},           {FL_Page_Up, Key::PageUp},
    {FL_Page_Down, Key::PageDown},  {FL_BackSpace, Key::BackSpace},
    {FL_Escape, Key::Escape},       {FL_KP + '+', Key::KeypadPlus},
    {FL_KP + '-', Key::KeypadMinus}, {FL_F + 1, Key::F1},
    {FL_F + 5, Key::F5},            {FL_F + 11, Key::F11},
    {FL_F + 12, Key::F12},
};

bool Printable(int c) { return c >= 0x20 && c < 0x7f; }

}  // namespace

KeyStroke KeyStrokeFromFltk(int fl_key, const char* text, int fl_state) {
  KeyStroke press;
  press.modifiers = {(fl_state & FL_SHIFT) != 0, (fl_state & FL_CTRL) != 0,
                     (fl_state & FL_ALT) != 0};
  // The table goes before the text because the keypad's plus also types "+", which would otherwise
  // become Key::Character.
  for (const FltkKey& k : kFltkKeys) {
    if (k.fl_key == fl_key) {
      press.key = k.key;
      return press;
    }
  }
  // With Ctrl the text is a control code; the key itself says which letter.
  if (press.modifiers.ctrl) {
    // Ctrl+O arrives with text 0x0f but key 'o', so 'o' is stored.
    if (Printable(fl_key)) press.character = static_cast<char>(fl_key);
  } else if (text != nullptr && std::strlen(text) == 1 && Printable(text[0])) {
    press.character = text[0];
  }
  if (press.character != 0) press.key = Key::Character;
  return press;
}

}  // namespace texcube
