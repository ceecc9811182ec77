#pragma once

#include <string>
#include <vector>

#include "core/face_set.h"
#include "core/picture_source.h"
#include "files/file_error.h"
#include "image/texture_image.h"

// Reading what the cube is to show: one picture for all six faces, or a
// cube map from six files, from one picture in a layout, from a set of
// six files named by a common scheme, or from one file that holds six
// faces (DDS, KTX), which opens as a cube map whether or not one was asked.
namespace texcube {

struct FaceRequest {
  std::vector<std::string> files;  // one picture, or six faces in Face order
  bool cube = false;               // read as a cube map
  std::string layout;              // a layout name forced on the picture, or "" for its shape
};

struct LoadedFaces {
  FaceSet set;
  std::vector<TextureImage> images;  // one, or six in Face order: images[set.slots[face]]
  // Set when a picture asked for as a cube map is on six faces instead.
  std::string note;
};

// A picture that was to be a cube map but is none: no layout's shape, no
// complete named set.
class NotACubeMap : public FileError {
 public:
  using FileError::FileError;
};

struct LoadRules {
  // A single picture of no layout's shape is looked for among its folder's
  // named sets (the dialog, a drop, C), or not (a folder step).
  bool named_sets = true;
  // A single picture that is no cube map goes on six faces with a note,
  // instead of NotACubeMap.
  bool six_faces_otherwise = true;
};

// Throws FileError (a file that cannot be read, faces not square and of one
// size, a forced layout the picture does not have) or NotACubeMap.
LoadedFaces LoadFaces(PictureSource& files, const FaceRequest& request, const LoadRules& rules);

}  // namespace texcube
