#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/face_set.h"

namespace texcube {

// The line the pointer readout shows and P prints, in ASCII:
// "face=+Z x=12 y=40 rgba=255,0,0,255 #ff0000ff", face "all" for one
// picture on six faces; x and y counted from the picture's top-left corner.
std::string TexelLine(const char* face, int x, int y, const std::array<std::uint8_t, 4>& rgba);

}  // namespace texcube
