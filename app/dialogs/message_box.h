#pragma once

#include <string>

namespace texcube {

enum class MessageIcon { Stop, Warning };

// A modal box with an icon, the text, the caption and a single OK button.
// Returns when the user has pressed OK (Enter, Escape or the window's close
// button do the same). Other windows keep getting their paint events.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon);

}  // namespace texcube
