/*
 * Creates a window with a current GL context and records what is drawn in it. The constructor
 * takes the shared X connection, picks a visual, then makes the window and the context.
 * SwapBuffers copies the back buffer into last_frame_ before swapping, and PixelAt reads only that
 * copy. StoredTexels instead asks the GL directly, so it needs a context to be current.
 */
#include "tests/app/gl_test_context.h"

#include <GL/gl.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace texcube::test {
namespace {

// An X server started without -noreset resets when its last client leaves
// and refuses connections (EAGAIN) meanwhile, which test processes ending
// one after another keep causing: try for a while, and keep the one
// connection for the whole binary.
Display* OpenDisplay() {
  // The pauses add up to about two seconds before giving up.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return nullptr;
}

Display* SharedDisplay() {
  // Initialised once, so a failed opening is remembered too: later calls return null without
  // trying again.
  static Display* const display = OpenDisplay();
  return display;
}

}  // namespace

GlTestContext::GlTestContext(int width, int height)
    : width_(width), height_(height), last_frame_(3 * width * height) {
  display_ = SharedDisplay();
  if (display_ == nullptr) throw std::runtime_error("no X display (run under tests/with-xvfb)");
  // The sizes are minimums; the chosen visual may have deeper channels.
  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 5, GLX_GREEN_SIZE, 6,
                      GLX_BLUE_SIZE, 5, GLX_DEPTH_SIZE, 16, None};
  const int screen = DefaultScreen(display_);
  XVisualInfo* visual = glXChooseVisual(display_, screen, attributes);
  if (visual == nullptr) throw std::runtime_error("no double-buffered RGBA visual with depth");
  const Window root = RootWindow(display_, screen);
  colormap_ = XCreateColormap(display_, root, visual->visual, AllocNone);
  XSetWindowAttributes window_attributes{};
  // A window whose visual differs from its parent's needs a colormap made for that visual, or X
  // refuses to create it.
  window_attributes.colormap = colormap_;
  window_ = XCreateWindow(display_, root, 0, 0, width, height, 0, visual->depth, InputOutput,
                          visual->visual, CWColormap, &window_attributes);
  XMapWindow(display_, window_);
  context_ = glXCreateContext(display_, visual, nullptr, True);
  XFree(visual);
  if (context_ == nullptr || !glXMakeCurrent(display_, window_, context_)) {
    throw std::runtime_error("cannot make a GL context current");
  }
}

GlTestContext::~GlTestContext() {
  // Released first, since a context that is still current is not destroyed until it stops being
  // so.
  glXMakeCurrent(display_, None, nullptr);
  if (context_ != nullptr) glXDestroyContext(display_, context_);
  XDestroyWindow(display_, window_);
  XFreeColormap(display_, colormap_);
  // The connection stays open for later tests, so the server is made to finish these requests now.
  XSync(display_, False);
}

void GlTestContext::SwapBuffers() {
  // Rows are packed tightly: at width 325 a row has 975 bytes, and the default alignment of 4
  // would pad it to 976 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Read before the swap, after which the back buffer's contents are undefined.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, last_frame_.data());
  glXSwapBuffers(display_, window_);
  ++swaps_;
}

std::uint32_t GlTestContext::PixelAt(int x, int y) const {
  const std::uint8_t* p = &last_frame_[3 * (static_cast<std::size_t>(y) * width_ + x)];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

std::vector<std::uint8_t> StoredTexels(GLuint object, GLenum format) {
  // The size queries and the read below act on the bound texture, so binding comes first.
  glBindTexture(GL_TEXTURE_2D, object);
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  const std::size_t channels = format == GL_RGBA ? 4 : 3;
  std::vector<std::uint8_t> texels(channels * static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

}  // namespace texcube::test
