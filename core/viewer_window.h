#pragma once

namespace texcube {

// What the viewer core needs from its window: the client size in pixels, a
// way to draw a frame now, and a way to let it answer its events (a close, a
// redraw) in the middle of long work. Tests supply a fake that counts frames.
class ViewerWindow {
 public:
  virtual ~ViewerWindow() = default;
  virtual float ClientWidth() const = 0;
  virtual float ClientHeight() const = 0;
  virtual void DrawFrame() = 0;
};

}  // namespace texcube
