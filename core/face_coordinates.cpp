#include "core/face_coordinates.h"

namespace texcube {
namespace {

// The mapping one picture on six faces has always had: (0, 0) at the
// face's first corner as the vertex table lists it, s along its first edge.
FaceCoordinates Repeated(Face face, float x, float y, float z) {
  switch (face) {
    case Face::PosZ:
    case Face::NegZ: return {(x + 1) / 2, (1 - y) / 2};
    case Face::PosY:
    case Face::NegY: return {(x + 1) / 2, (z + 1) / 2};
    case Face::PosX:
    case Face::NegX: break;
  }
  return {(z + 1) / 2, (1 - y) / 2};
}

FaceCoordinates CubeMap(Face face, float x, float y, float z) {
  switch (face) {
    case Face::PosX: return {(1 - z) / 2, (y + 1) / 2};
    case Face::NegX: return {(z + 1) / 2, (y + 1) / 2};
    case Face::PosY: return {(x + 1) / 2, (1 - z) / 2};
    case Face::NegY: return {(x + 1) / 2, (z + 1) / 2};
    case Face::PosZ: return {(x + 1) / 2, (y + 1) / 2};
    case Face::NegZ: break;
  }
  return {(1 - x) / 2, (y + 1) / 2};
}

}  // namespace

FaceCoordinates CoordinatesOnFace(FaceMapping mapping, Face face, float x, float y, float z) {
  return mapping == FaceMapping::CubeMap ? CubeMap(face, x, y, z) : Repeated(face, x, y, z);
}

}  // namespace texcube
