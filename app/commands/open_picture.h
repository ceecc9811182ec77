#pragma once

#include <string>

namespace texcube {

class MainWindow;

// The commands that change the picture while the viewer runs. Each shows a
// failure on the message line and leaves the current picture in place.

// The file dialog again, in the current picture's folder; Cancel keeps the
// current picture.
void OpenWithDialog(MainWindow& w);
// Opens the file at path.
void OpenFile(MainWindow& w, const std::string& path);
// Reads the current file again, as it is on disk now.
void ReloadPicture(MainWindow& w);
// From now on ReloadPicture runs whenever the current file is rewritten.
void ReloadOnRewrite(MainWindow& w);

}  // namespace texcube
