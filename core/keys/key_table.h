#pragma once

#include "core/command.h"
#include "core/keys/key_command.h"

// The one list of the viewer's keys: which key does what, and the words the
// help panel says for it. The help panel is made from it, and a test holds
// the README's key table and the manual page's against it.
namespace texcube {

// One line of the key list: the keys as the help panel names them, and what
// they do in a few words.
struct KeyRow {
  const char* keys;
  const char* words;
};

enum KeyRowIndex {
  kOpenRow,
  kNextRow,
  kPreviousRow,
  kReloadRow,
  kResetRow,
  kTurnRow,
  kScaleRow,
  kFullscreenRow,
  kLeaveFullscreenRow,
  kScreenshotRow,
  kHelpRow,
  kCubeMapRow,
  kInsideRow,
  kAlphaRow,
  kChannelRow,
  kFilterRow,
  kMipmapRow,
  kTilingRow,
  kExposureRow,
  kPrintRow,
};

inline constexpr KeyRow kKeyRows[] = {
    {"Ctrl+O, O", "open another picture"},
    {"PageDown, Space", "next picture in the folder"},
    {"PageUp, BackSpace", "previous picture"},
    {"F5", "reload the picture"},
    {"Home, R", "reset the view"},
    {"Arrows", "turn 15 degrees (Shift: 1)"},
    {"Wheel, +, -", "larger, smaller"},
    {"F11, F", "fullscreen on and off"},
    {"Escape", "leave fullscreen"},
    {"F12", "save a screenshot"},
    {"F1, ?", "show or hide this help"},
    {"C", "cube map on and off"},
    {"I", "inside the cube, looking out"},
    {"A", "alpha: checkers, solid, ignored, alone"},
    {"1, 2, 3, 4, 0", "red, green, blue, alpha alone; all"},
    {"N", "nearest or linear filtering"},
    {"M", "mipmaps on and off"},
    {"T", "tile the picture 1, 2, 3 times"},
    {"E", "exposure a stop up (Shift: down)"},
    {"P", "print the texel under the pointer"},
};

// One key of a row: a named key, or (Key::Character) the character a key
// types. Shift changes only what the arrows and E do; any other character
// is the same with or without it, so a key pressed with Shift held by
// accident still does what it says. For E it is the Shift key that
// decides, not the letter's case, which Caps Lock inverts. A Ctrl binding
// takes Ctrl without Shift.
struct KeyBinding {
  int row;
  Key key;
  char character;
  bool ctrl;
  Action action;
  Action with_shift;
};

// Letters in either case, so Caps Lock does not switch the keys off. '=' is
// the unshifted '+' key of US and UK keyboards.
inline constexpr KeyBinding kKeyBindings[] = {
    {kOpenRow, Key::Character, 'o', true, Action::OpenDialog, Action::Nothing},
    {kOpenRow, Key::Character, 'O', true, Action::OpenDialog, Action::Nothing},
    {kOpenRow, Key::Character, 'o', false, Action::OpenDialog, Action::OpenDialog},
    {kOpenRow, Key::Character, 'O', false, Action::OpenDialog, Action::OpenDialog},
    {kNextRow, Key::PageDown, 0, false, Action::NextPicture, Action::NextPicture},
    {kNextRow, Key::Character, ' ', false, Action::NextPicture, Action::NextPicture},
    {kPreviousRow, Key::PageUp, 0, false, Action::PreviousPicture, Action::PreviousPicture},
    {kPreviousRow, Key::BackSpace, 0, false, Action::PreviousPicture, Action::PreviousPicture},
    {kReloadRow, Key::F5, 0, false, Action::Reload, Action::Reload},
    {kResetRow, Key::Home, 0, false, Action::ResetView, Action::ResetView},
    {kResetRow, Key::Character, 'r', false, Action::ResetView, Action::ResetView},
    {kResetRow, Key::Character, 'R', false, Action::ResetView, Action::ResetView},
    {kTurnRow, Key::Left, 0, false, Action::TurnLeft, Action::TurnLeftFine},
    {kTurnRow, Key::Right, 0, false, Action::TurnRight, Action::TurnRightFine},
    {kTurnRow, Key::Up, 0, false, Action::TurnUp, Action::TurnUpFine},
    {kTurnRow, Key::Down, 0, false, Action::TurnDown, Action::TurnDownFine},
    {kScaleRow, Key::Character, '+', false, Action::ScaleUp, Action::ScaleUp},
    {kScaleRow, Key::Character, '-', false, Action::ScaleDown, Action::ScaleDown},
    {kScaleRow, Key::KeypadPlus, 0, false, Action::ScaleUp, Action::ScaleUp},
    {kScaleRow, Key::KeypadMinus, 0, false, Action::ScaleDown, Action::ScaleDown},
    {kScaleRow, Key::Character, '=', false, Action::ScaleUp, Action::ScaleUp},
    {kFullscreenRow, Key::F11, 0, false, Action::ToggleFullscreen, Action::ToggleFullscreen},
    {kFullscreenRow, Key::Character, 'f', false, Action::ToggleFullscreen, Action::ToggleFullscreen},
    {kFullscreenRow, Key::Character, 'F', false, Action::ToggleFullscreen, Action::ToggleFullscreen},
    {kLeaveFullscreenRow, Key::Escape, 0, false, Action::LeaveFullscreen, Action::LeaveFullscreen},
    {kScreenshotRow, Key::F12, 0, false, Action::Screenshot, Action::Screenshot},
    {kHelpRow, Key::F1, 0, false, Action::ToggleHelp, Action::ToggleHelp},
    {kHelpRow, Key::Character, '?', false, Action::ToggleHelp, Action::ToggleHelp},
    {kCubeMapRow, Key::Character, 'c', false, Action::ToggleCubeMap, Action::ToggleCubeMap},
    {kCubeMapRow, Key::Character, 'C', false, Action::ToggleCubeMap, Action::ToggleCubeMap},
    {kInsideRow, Key::Character, 'i', false, Action::ToggleInside, Action::ToggleInside},
    {kInsideRow, Key::Character, 'I', false, Action::ToggleInside, Action::ToggleInside},
    {kAlphaRow, Key::Character, 'a', false, Action::CycleAlpha, Action::CycleAlpha},
    {kAlphaRow, Key::Character, 'A', false, Action::CycleAlpha, Action::CycleAlpha},
    {kChannelRow, Key::Character, '1', false, Action::ShowRed, Action::ShowRed},
    {kChannelRow, Key::Character, '2', false, Action::ShowGreen, Action::ShowGreen},
    {kChannelRow, Key::Character, '3', false, Action::ShowBlue, Action::ShowBlue},
    {kChannelRow, Key::Character, '4', false, Action::ShowAlpha, Action::ShowAlpha},
    {kChannelRow, Key::Character, '0', false, Action::ShowAllChannels, Action::ShowAllChannels},
    {kFilterRow, Key::Character, 'n', false, Action::ToggleFiltering, Action::ToggleFiltering},
    {kFilterRow, Key::Character, 'N', false, Action::ToggleFiltering, Action::ToggleFiltering},
    {kMipmapRow, Key::Character, 'm', false, Action::ToggleMipmaps, Action::ToggleMipmaps},
    {kMipmapRow, Key::Character, 'M', false, Action::ToggleMipmaps, Action::ToggleMipmaps},
    {kTilingRow, Key::Character, 't', false, Action::CycleTiling, Action::CycleTiling},
    {kTilingRow, Key::Character, 'T', false, Action::CycleTiling, Action::CycleTiling},
    {kExposureRow, Key::Character, 'e', false, Action::ExposureUp, Action::ExposureDown},
    {kExposureRow, Key::Character, 'E', false, Action::ExposureUp, Action::ExposureDown},
    {kPrintRow, Key::Character, 'p', false, Action::PrintTexel, Action::PrintTexel},
    {kPrintRow, Key::Character, 'P', false, Action::PrintTexel, Action::PrintTexel},
};

}  // namespace texcube
