#pragma once

#include <string>

namespace texcube {

// A picture of float values (Radiance HDR, OpenEXR) is written as the
// texels that show it at exposure 0, as the viewer first shows it; this
// says so in one line on standard error, naming the file read. Called once
// the output is written, so that a failure stays one line alone.
void NoticeHdrWritten(const std::string& input);

}  // namespace texcube
