#pragma once

#include <string>

namespace texcube {

// Tells the user what a command did or why it failed, in one line: on
// stderr, and over the cube where the window shows messages.
void ReportStatus(const std::string& line);

}  // namespace texcube
