#pragma once

#include "texture/folder_step.h"

namespace texcube {

class MainWindow;

// The next or previous picture of the current picture's folder, in natural
// name order and wrapping around. Files that fail are skipped; the message
// line says which, or that none of the others could be opened. The folder is
// read now, each time.
void StepPicture(MainWindow& w, StepDirection direction);

}  // namespace texcube
