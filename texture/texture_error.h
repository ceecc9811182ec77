#pragma once

#include "files/file_error.h"

namespace texcube {

// A texture file that cannot be read or decoded.
class TextureError : public FileError {
 public:
  using FileError::FileError;
};

}  // namespace texcube
