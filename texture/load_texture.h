#pragma once

#include <string>

#include "core/viewer_state.h"
#include "texture/texture_error.h"

namespace texcube {

// The file-open dialog, shown modally over the window.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen path, or the empty string when the user cancelled.
  virtual std::string Choose() = 0;
  // The next Choose() opens in folder (where the file that just failed is,
  // so that its neighbours are at hand).
  virtual void StartIn(const std::string& folder) = 0;
};

// Tells the user that a chosen file cannot be used (a message box in the
// viewer). Returns when the user has read it.
class LoadErrorReporter {
 public:
  virtual ~LoadErrorReporter() = default;
  virtual void Report(const TextureError& error) = 0;
};

enum class LoadOutcome { Loaded, Cancelled };

// Fills TextureFileName, TextureData, TextureWidth and TextureHeight from a
// file the user picks. A file that cannot be read is reported and the dialog
// opens again in that file's folder, until a file loads or the user cancels. When initial_path is
// not empty it is tried first, without the dialog.
LoadOutcome LoadTexture(ViewerState& state, FileChooser& chooser, LoadErrorReporter& reporter,
                        const std::string& initial_path = "");

}  // namespace texcube
