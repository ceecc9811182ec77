#pragma once

#include <string>
#include <vector>

namespace texcube {

// One line of the help panel: a heading, or an indented key or gesture with
// what it does (the picture's line has no action column).
struct HelpRow {
  bool heading;
  std::string what;
  std::string action;
};

// The keys (from the key table), the mouse gestures, then the picture's name
// and size.
std::vector<HelpRow> HelpText(const std::string& picture_path, int picture_width,
                              int picture_height);

}  // namespace texcube
