#pragma once

#include "files/file_error.h"

namespace texcube {

// An output file that cannot be written.
class WriteError : public FileError {
 public:
  using FileError::FileError;
};

}  // namespace texcube
