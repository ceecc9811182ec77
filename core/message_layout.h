#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/message.h"

namespace texcube {

// How wide a text is drawn, in pixels.
using TextWidth = std::function<int(const std::string&)>;

// The lines a message takes over the cube, each at most width wide as
// measured: one line when it fits, the reason first ("No space left on
// device - Could not save ..."), else the reason on the first line and the
// rest on the second, the path shortened in the middle ("/home/me/.../a.png")
// to fit. A reason too long for its line goes on over the second one, and
// whatever still does not fit is cut at the end with "...". Cuts fall between
// UTF-8 characters.
std::vector<std::string> LayOutMessage(const Message& message, int width, const TextWidth& measure);

}  // namespace texcube
