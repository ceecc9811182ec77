#pragma once

#include <X11/Xlib.h>
#include <GL/glx.h>

#include <cstdint>
#include <vector>

#include "app/frame/swap_target.h"

namespace texcube::test {

// A real GL context on a mapped X window of the given size, current while the
// object lives. As the renderer's swap target it counts swaps and keeps a copy
// of the back buffer as it was just before the last swap, so tests read the
// frame exactly as drawn.
class GlTestContext : public SwapTarget {
 public:
  GlTestContext(int width, int height);
  ~GlTestContext() override;
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;

  void SwapBuffers() override;

  int swaps() const { return swaps_; }
  // RGB of the pixel x from the left, y from the bottom, of the last frame.
  std::uint32_t PixelAt(int x, int y) const;

 private:
  Display* display_ = nullptr;
  Colormap colormap_ = 0;
  Window window_ = 0;
  GLXContext context_ = nullptr;
  int width_;
  int height_;
  int swaps_ = 0;
  std::vector<std::uint8_t> last_frame_;
};

// Level 0 of texture object as the GL stores it, read back as format
// (GL_RGB or GL_RGBA) bytes, rows unpadded, bottom row first; the object is
// left bound.
std::vector<std::uint8_t> StoredTexels(GLuint object, GLenum format);

}  // namespace texcube::test
