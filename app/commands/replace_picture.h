#pragma once

#include <optional>
#include <string>

#include "texture/texture_error.h"

namespace texcube {

class MainWindow;

// The one way a new picture reaches the running viewer, whatever asked for
// it: decodes the file with the start-up's loading code, replaces the image
// of the texture the cube shows (same texture object, parameters and display
// list; a side over GL_MAX_TEXTURE_SIZE is scaled down as at start-up), frees
// the decoded copy, and draws a frame with it. Orientation, scale and spin
// stay as they are. On success the picture is the current one: its name and
// size are in the state, the message line is cleared and its folder is
// watched. On failure nothing changes and the reason comes back, for the
// caller to show.
std::optional<TextureError> ReplacePicture(MainWindow& w, const std::string& path);

// The message line for a file that could not be used, worded as the start-up
// message box words it.
std::string CouldNotOpenLine(const TextureError& error);

}  // namespace texcube
