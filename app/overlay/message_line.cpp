#include "app/overlay/message_line.h"

#include <FL/gl.h>

#include <cstddef>
#include <cstring>

#include "app/overlay/window_pixels.h"

namespace texcube {
namespace {

constexpr int kFontSize = 12;
constexpr int kMargin = 4;

// The words one by one, each space a move of the raster position by the
// average glyph width so far: Mesa's X font glyph for a space moves the
// raster position by nothing, so gl_draw alone runs the words together.
void DrawWords(const char* text, int x, int y) {
  glRasterPos2i(x, y);
  GLfloat drawn = 0;
  int glyphs = 0;
  for (const char* word = text; *word != '\0';) {
    const char* end = std::strchr(word, ' ');
    const int length =
        static_cast<int>(end == nullptr ? std::strlen(word) : static_cast<std::size_t>(end - word));
    GLfloat before[4];
    GLfloat after[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, before);
    gl_draw(word, length);
    glGetFloatv(GL_CURRENT_RASTER_POSITION, after);
    drawn += after[0] - before[0];
    glyphs += length;
    if (end == nullptr) break;
    const GLfloat space = glyphs > 0 ? drawn / static_cast<GLfloat>(glyphs) : kFontSize / 2;
    glBitmap(0, 0, 0, 0, space, 0, nullptr);
    word = end + 1;
  }
}

// A dark band across the bottom of the GL area, then the text on it, in
// window pixels. Depth test and texturing are off for it and come back with
// the attributes; both matrices are pushed, so the renderer finds its
// model-view stack as it left it.
void DrawBand(const char* text, int width, int height) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  PushWindowPixels(width, height);
  gl_font(FL_HELVETICA, kFontSize);
  const int band = gl_height() + 2 * kMargin;
  glColor3ub(40, 40, 40);
  glRecti(0, 0, width, band);
  glColor3ub(255, 255, 255);
  DrawWords(text, kMargin, kMargin + gl_descent());
  PopWindowPixels();
  glPopAttrib();
}

}  // namespace

void DrawMessageLine(const std::string& line, int width, int height) {
  DrawBand(line.c_str(), width, height);
}

}  // namespace texcube
