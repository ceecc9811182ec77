#include "app/overlay/message_line.h"

#include <FL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "app/overlay/window_pixels.h"
#include "core/message_layout.h"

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

// How wide DrawWords draws text: the words as FLTK measures them, and each
// space as wide as the average glyph.
int DrawnWidth(const std::string& text) {
  const auto spaces = std::count(text.begin(), text.end(), ' ');
  const auto glyphs = static_cast<long>(text.size()) - spaces;
  double words = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    words += gl_width(text.c_str() + at, static_cast<int>(end - at));
    at = end + 1;
  }
  const double space = glyphs > 0 ? words / static_cast<double>(glyphs) : kFontSize / 2;
  return static_cast<int>(words + space * static_cast<double>(spaces) + 0.999);
}

}  // namespace

std::vector<std::string> MessageLines(const Message& message, int width) {
  gl_font(FL_HELVETICA, kFontSize);
  return LayOutMessage(message, width - 2 * kMargin, DrawnWidth);
}

// A dark band across the bottom of the GL area, then the lines on it, the
// first on top, in window pixels. Depth test and texturing are off for it
// and come back with the attributes; both matrices are pushed, so the
// renderer finds its model-view stack as it left it.
void DrawMessageLines(const std::vector<std::string>& lines, int width, int height) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  PushWindowPixels(width, height);
  gl_font(FL_HELVETICA, kFontSize);
  const int line_height = gl_height();
  const int band = static_cast<int>(lines.size()) * line_height + 2 * kMargin;
  glColor3ub(40, 40, 40);
  glRecti(0, 0, width, band);
  glColor3ub(255, 255, 255);
  int y = band - kMargin - line_height + gl_descent();
  for (const std::string& line : lines) {
    DrawWords(line.c_str(), kMargin, y);
    y -= line_height;
  }
  PopWindowPixels();
  glPopAttrib();
}

}  // namespace texcube
