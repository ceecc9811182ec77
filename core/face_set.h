#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/stored_format.h"
#include "image/cube_layout.h"

// The pictures on the cube: six face slots, each naming one of the pictures.
// Today all six share one picture; a cube map gives each face its own.
namespace texcube {

// In the order GL numbers cube-map faces.
enum class Face { PosX, NegX, PosY, NegY, PosZ, NegZ };
constexpr int kFaceCount = 6;

// "+X", "-X", "+Y", "-Y", "+Z", "-Z": a face as messages, the help panel
// and the texel readout name it.
constexpr const char* FaceName(Face face) {
  constexpr const char* kNames[kFaceCount] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};
  return kNames[static_cast<int>(face)];
}

// For each face (indexed by Face), the index of its picture.
using FaceSlots = std::array<int, kFaceCount>;

// How a face's picture lies on it. Repeated: every face maps the whole
// picture with the same texture coordinates, the front one upside down.
// CubeMap: each face's picture upright as the cube folds from a horizontal
// cross (see image/cube_layout.h).
enum class FaceMapping { Repeated, CubeMap };

// What the cube shows and where it came from, for the help panel, the file
// watch and reloads.
struct FaceSet {
  FaceMapping mapping = FaceMapping::Repeated;
  std::string file;                  // the file opened: the picture, or one face of a set
  std::vector<std::string> files;    // every file read: the picture, or six in Face order
  std::optional<CubeLayout> layout;  // a cube map cut out of one picture
  int width = 0;                     // the picture's size, or a face's
  int height = 0;
  FaceSlots slots{};                 // all 0: the first picture on every face
  StoredFormat stored;
};

}  // namespace texcube
