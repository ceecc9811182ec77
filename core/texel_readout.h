#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/face_set.h"

namespace texcube {

// One texel's value: as stored, R, G, B, A in bytes as drawn; and for a
// picture of float values (float_channels 3 or 4) those values too.
struct TexelValue {
  std::array<std::uint8_t, 4> rgba{};
  int float_channels = 0;
  std::array<float, 4> floats{};
};

// The line the pointer readout shows and P prints, in ASCII:
// "face=+Z x=12 y=40 rgba=255,0,0,255 #ff0000ff", face "all" for one
// picture on six faces; x and y counted from the picture's top-left corner.
std::string TexelLine(const char* face, int x, int y, const std::array<std::uint8_t, 4>& rgba);

// TexelLine for any texel: a texel of float values shows them and the bytes
// they show as at the exposure, in the picture's channels:
// "face=+Z x=12 y=40 rgb=1.25,0.5,0.03125 #ffb433".
std::string ReadoutLine(const char* face, int x, int y, const TexelValue& value);

}  // namespace texcube
