#pragma once

#include <string>

namespace texcube {

// What the Viewer asks of its window beyond drawing frames.
class WindowControls {
 public:
  virtual ~WindowControls() = default;
  virtual void ToggleFullscreen() = 0;
  // Back to the window's own size; nothing when not in fullscreen.
  virtual void LeaveFullscreen() = 0;
  // Unload: no context current, the context deleted, the window hidden.
  virtual void Close() = 0;
  // Puts text on the clipboard, for pasting elsewhere.
  virtual void CopyToClipboard(const std::string& text) = 0;
};

}  // namespace texcube
