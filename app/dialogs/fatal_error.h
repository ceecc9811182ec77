#pragma once

#include <string>

namespace texcube {

class WindowControls;

// Shows "Fatal Error: " + strMessage in a modal stop box captioned "Fatal
// Error In " + the application title, and, once OK is pressed, unloads the
// window (WindowControls::Close) and ends the program with status 1. The text also goes to stderr
// for whoever started the program from a terminal.
[[noreturn]] void FatalError(WindowControls& frmMain, const std::string& strMessage);

}  // namespace texcube
