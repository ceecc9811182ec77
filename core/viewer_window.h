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
  // Handles the events waiting now, without waiting for more; any of them
  // may come back as a command. A window without an event loop has none.
  virtual void AnswerEvents() {}
};

}  // namespace texcube
