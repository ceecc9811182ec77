#pragma once

#include "image/texture_image.h"

namespace texcube {

// The pixels of one finished frame, read back from the GL before the swap.
// After the swap the back buffer's contents are undefined, and the front
// buffer holds only what no other window covers; the back buffer of a frame
// about to be shown is exactly what the screen will show.
class FrameCapture {
 public:
  // Makes room for a width x height frame and asks for the next one.
  // Allocates, so it runs in the event handler, not in the frame.
  void Request(int width, int height);
  // In the frame, after the cube is drawn and before the overlays and the
  // swap: reads the back buffer if a capture was requested. Allocates nothing.
  void ReadIfRequested();

  bool taken() const { return taken_; }
  // RGB, rows bottom first, as a decoded picture holds them.
  const TextureImage& frame() const { return frame_; }
  // Hands the pixels over and forgets them.
  TextureImage Take();
  // Frees the pixels again.
  void Clear();

 private:
  bool requested_ = false;
  bool taken_ = false;
  TextureImage frame_;
};

}  // namespace texcube
