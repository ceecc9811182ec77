#pragma once

#include <string>
#include <vector>

#include "core/picture_files.h"

namespace texcube {

// The Viewer's files on disk: pictures decoded by texture/, the folder read
// anew for every step, screenshots written through the writing library.
class DiskFiles final : public PictureFiles {
 public:
  TextureImage Read(const std::string& path) override;
  std::vector<std::string> StepCandidates(const std::string& current,
                                          StepDirection direction) override;
  std::vector<std::string> FolderPictures(const std::string& folder) override;
  std::string SaveScreenshot(const TextureImage& frame, const std::string& picture_path) override;
};

}  // namespace texcube
