#pragma once

#include <array>
#include <optional>

#include "core/face_set.h"
#include "trackball/float4.h"

// Which texel of which picture is drawn at a pixel of the window: the eye
// ray through the pixel's centre met with the cube under the orientation,
// the scale, the projection and the tiling the frame draws with.
namespace texcube {

// Where the eye is, as the frame's projection puts it: the start-up frustum
// (the eye 4 from the cube's centre), the 40 degree perspective after a
// resize (the eye 9 away), or inside at the centre with its field of view.
struct PickEye {
  enum class Kind { StartFrustum, Perspective, Inside };
  Kind kind = Kind::StartFrustum;
  float fov_degrees = 75.0f;
};

struct PickScene {
  int width = 0;   // the client area, pixels
  int height = 0;
  PickEye eye;
  Float4 orientation{0, 0, 0, 1};
  float scale = 1.0f;
  FaceMapping mapping = FaceMapping::Repeated;
  int tiling = 1;
  FaceSlots slots{};
  // Width and height of each picture on the cube, at most one a face; a
  // picture of no size is none. A fixed array: a pick on every pointer move
  // allocates nothing.
  std::array<std::array<int, 2>, kFaceCount> sizes{};
};

struct PickedTexel {
  Face face;
  int picture;          // index into the pictures on the cube
  int column;           // as stored: column from the left,
  int row;              // row from the bottom
  int x;                // as image editors count: from the left,
  int y;                // from the top
};

// The texel drawn at pixel (px, py), x right and y down from the client
// area's top-left corner; nothing off the cube.
std::optional<PickedTexel> PickTexel(const PickScene& scene, float px, float py);

}  // namespace texcube
