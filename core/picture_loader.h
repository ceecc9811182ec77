#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/face_loading.h"
#include "files/file_error.h"

namespace texcube {

// What one load gives back: the faces read, or why they could not be.
struct LoadResult {
  LoadedFaces faces;  // when error is empty
  std::optional<FileError> error;
};

// How far the load under way has come.
struct LoadProgress {
  std::string file;      // the file being decoded now, empty before the first
  int percent = 0;       // of its rows
  double seconds = 0.0;  // since the request
};

// Reads pictures off the frame thread, so the cube keeps turning meanwhile.
// The shell decodes on worker threads and sends Action::PictureReady with
// the request's id once its result is ready, and Action::PictureProgress
// with the id now and then while it runs; tests finish requests in memory
// when they choose.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // Starts reading what request names, as LoadFaces reads it. A request not
  // yet finished is dropped: its result never comes, and its decode stops.
  virtual void Request(int id, const FaceRequest& request, const LoadRules& rules) = 0;
  // The result of request id once PictureReady said so; nothing for any
  // other id.
  virtual std::optional<LoadResult> Take(int id) = 0;
  virtual LoadProgress Progress(int id) const = 0;
  // Files a coming request is likely to read (the folder's neighbours of
  // the picture shown), decoded meanwhile, replacing the last such list.
  virtual void Prefetch(const std::vector<std::string>& paths) = 0;
};

}  // namespace texcube
