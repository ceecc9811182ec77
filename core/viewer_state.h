#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trackball/float4.h"

namespace texcube {

// The rendering context as the core sees it: an opaque handle that only the
// window layer creates, makes current and deletes.
using RenderContextHandle = void*;

// Everything the one window knows. Every field starts zeroed; start-up sets
// the working values (see StartInteraction).
struct ViewerState {
  bool Dragging = false;
  std::int16_t BeginX = 0;
  std::int16_t BeginY = 0;
  std::int16_t WindowWidth = 0;
  std::int16_t WindowHeight = 0;
  Float4 Orientation{};
  Float4 LastIncrement{};
  bool MatrixDirty = false;
  bool Scaling = false;
  float ScaleFactor = 0.0f;
  bool Spinning = false;
  bool QuitRequested = false;
  RenderContextHandle hRC = nullptr;
  // The texture image: 3 * W * H bytes of RGB, bottom row first, no row
  // padding (what glTexImage2D reads with GL_RGB, GL_UNSIGNED_BYTE and an
  // unpack alignment of 1). Width and height are whole pixel counts. A
  // picture whose file carries alpha has TextureChannels 4: R, G, B, A.
  std::vector<std::uint8_t> TextureData;
  std::uint8_t TextureChannels = 3;
  float TextureHeight = 0.0f;
  float TextureWidth = 0.0f;
  std::string TextureFileName;
  std::uint8_t ListBuilt = 0;
};

}  // namespace texcube
