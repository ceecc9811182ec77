#pragma once

#include "texture/load_texture.h"

namespace texcube {

// Tells the user in a modal box which file could not be used and why (the
// same line also goes to stderr); the file dialog opens again afterwards.
class LoadErrorBox : public LoadErrorReporter {
 public:
  void Report(const TextureError& error) override;
};

}  // namespace texcube
