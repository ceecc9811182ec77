#pragma once

namespace texcube {

// The main window's caption: exactly this, so that scripts find the window
// with `xdotool search --name '^texcube$'` and not its dialogs.
constexpr const char* kWindowCaption = "texcube";
// The name the fatal error box gives the program in its caption.
constexpr const char* kAppTitle = "texcube";
// The X11 class of the main window (WM_CLASS), for launchers and window rules.
constexpr const char* kWindowClass = "texcube";

}  // namespace texcube
