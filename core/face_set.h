#pragma once

#include <array>
#include <string>
#include <vector>

// The pictures on the cube: six face slots, each naming one of the pictures.
// Today all six share one picture; a cube map gives each face its own.
namespace texcube {

// In the order GL numbers cube-map faces.
enum class Face { PosX, NegX, PosY, NegY, PosZ, NegZ };
constexpr int kFaceCount = 6;

// For each face (indexed by Face), the index of its picture.
using FaceSlots = std::array<int, kFaceCount>;

// One picture on the cube, as the help panel and the file watch know it; the
// pixels live in the GL once uploaded.
struct CubePicture {
  std::string path;
  int width = 0;
  int height = 0;
};

struct FaceSet {
  std::vector<CubePicture> pictures;
  FaceSlots slots{};  // all 0: the first picture on every face
};

}  // namespace texcube
