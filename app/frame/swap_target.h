#pragma once

namespace texcube {

// Where a finished frame goes: the window whose back buffer was drawn. The
// window is asked at every frame, so a window that was re-created since the
// last frame still gets it.
class SwapTarget {
 public:
  virtual ~SwapTarget() = default;
  virtual void SwapBuffers() = 0;
};

}  // namespace texcube
