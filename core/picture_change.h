#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/face_loading.h"
#include "files/file_error.h"

namespace texcube {

// A change of the pictures on the cube while the loader reads them: what
// was asked, and what is done once they are read or have failed.
struct PictureChange {
  enum class Kind {
    Open,     // the dialog, a drop, a path: a failure is reported
    Reload,   // the faces' own files again
    Step,     // the next candidate of the folder after a failure
    CubeMap,  // C: the viewer's cube mode follows a success
  };
  Kind kind = Kind::Open;
  FaceRequest request;  // what the loader reads now
  LoadRules rules;

  // A step: the file it started from, the pictures to try, the one tried now,
  // and the failures so far.
  std::string from;
  std::vector<std::string> candidates;
  std::size_t tried = 0;
  int skipped = 0;
  std::optional<FileError> last;

  // C: whether it goes to a cube map, and the request on the cube before it.
  bool to_cube = false;
  FaceRequest given;
};

}  // namespace texcube
