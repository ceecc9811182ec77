#pragma once

#include <string>
#include <vector>

#include "core/face_set.h"

namespace texcube {

// One line of the help panel: a heading, or an indented key or gesture with
// what it does (the picture's line has no action column).
struct HelpRow {
  bool heading;
  std::string what;
  std::string action;
};

// The keys (from the key table), the mouse gestures, then what the cube
// shows, a line each (see PictureLines).
std::vector<HelpRow> HelpText(const std::vector<std::string>& picture_lines);

// What the cube shows, by file name (not folder): "cat.png, 640 x 480"; for
// a cube map cut from one picture its layout and face size; for six files
// the face size, then each face's file.
std::vector<std::string> PictureLines(const FaceSet& faces);

}  // namespace texcube
