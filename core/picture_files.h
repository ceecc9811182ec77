#pragma once

#include <string>
#include <vector>

#include "core/picture_source.h"
#include "files/folder_step.h"
#include "image/texture_image.h"

namespace texcube {

// The files the Viewer reads and writes, by path: the pictures, and beside
// them the folder's order and the screenshots. The shell reads them from disk
// with the texture decoders; tests keep them in memory. Failures throw
// FileError naming the file and the reason.
class PictureFiles : public PictureSource {
 public:
  // The paths of the pictures to try, in order, for a step from current to
  // the next or previous picture of its folder (see StepCandidates).
  virtual std::vector<std::string> StepCandidates(const std::string& current,
                                                  StepDirection direction) = 0;
  // Saves a screenshot of frame beside the picture at picture_path (or in the
  // working folder) and returns the path it went to.
  virtual std::string SaveScreenshot(const TextureImage& frame,
                                     const std::string& picture_path) = 0;
};

}  // namespace texcube
