#pragma once

#include "core/face_set.h"

namespace texcube {

// Where a face's picture lies on the cube of side 2 around the origin: the
// texture coordinates (s, t), 0..1 across the face, t = 0 at the picture's
// bottom row, at the point (x, y, z) of that face. One picture on six faces
// maps it the same way on every face, the front one upside down; a cube
// map's faces are each upright as the cube folds from a horizontal cross.
// The frame draws with these and the texel pick reads them back.
struct FaceCoordinates {
  float s;
  float t;
};

FaceCoordinates CoordinatesOnFace(FaceMapping mapping, Face face, float x, float y, float z);

}  // namespace texcube
