#pragma once

#include <string>
#include <vector>

#include "image/texture_image.h"

namespace texcube {

// Where pictures come from, by path: the disk in both programs, memory in
// tests. Failures throw FileError naming the file and the reason.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The decoded picture at path.
  virtual TextureImage Read(const std::string& path) = 0;
  // The names of the picture files in folder.
  virtual std::vector<std::string> FolderPictures(const std::string& folder) = 0;
};

}  // namespace texcube
