#pragma once

#include "core/keys/key_command.h"

namespace texcube {

class MainWindow;

// Carries out one command of the key mapping on the viewer's window. Runs
// from the event handlers, never inside a frame.
void RunCommand(Command command, MainWindow& frmMain);

}  // namespace texcube
