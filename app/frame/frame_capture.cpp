#include "app/frame/frame_capture.h"

#include <GL/gl.h>

#include <cstddef>
#include <utility>

#include "app/frame/gl_errors.h"

namespace texcube {

void FrameCapture::Request(int width, int height) {
  frame_.width = width;
  frame_.height = height;
  frame_.texels.assign(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  requested_ = true;
  taken_ = false;
}

// The read buffer and the pack alignment are restored, so the frames after
// this one see the GL as the scene set-up left it.
void FrameCapture::ReadIfRequested() {
  if (!requested_) return;
  requested_ = false;
  DiscardGlErrors();
  glPushAttrib(GL_PIXEL_MODE_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, frame_.width, frame_.height, GL_RGB, GL_UNSIGNED_BYTE, frame_.texels.data());
  glPopClientAttrib();
  glPopAttrib();
  taken_ = glGetError() == GL_NO_ERROR;
}

TextureImage FrameCapture::Take() {
  TextureImage frame = std::move(frame_);
  Clear();
  return frame;
}

void FrameCapture::Clear() {
  frame_ = TextureImage();
  requested_ = false;
  taken_ = false;
}

}  // namespace texcube
