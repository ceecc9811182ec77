#include "app/overlay/help_panel.h"

#include <FL/Enumerations.H>
#include <FL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/overlay/window_pixels.h"

namespace texcube {
namespace {

constexpr Fl_Font kFont = FL_COURIER;
constexpr int kFontSize = 12;
constexpr int kMargin = 8;   // from the window's top-left corner
constexpr int kPadding = 6;  // inside the panel
constexpr int kIndent = 12;  // of a row under its heading
constexpr int kGap = 12;     // between a key and what it does

// How far the glyphs of text move the raster position: the width the text
// takes on screen. FLTK measures with its own font, but draws with the X
// server's core font nearest to it, which may be narrower; and that font may
// draw a space without moving on at all, which is why words are placed one
// by one. Drawing also builds the font's display lists, so no X request
// waits for the first frame.
int DrawnWidth(const std::string& text) {
  glRasterPos2i(0, 0);
  gl_draw(text.c_str());
  GLfloat position[4];
  glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
  return static_cast<int>(std::lround(position[0]));
}

}  // namespace

void HelpPanel::Show(const std::vector<HelpRow>& rows) {
  glPushAttrib(GL_CURRENT_BIT | GL_LIST_BIT | GL_TRANSFORM_BIT);
  PushWindowPixels(1, 1);
  gl_font(kFont, kFontSize);
  line_height_ = gl_height();
  descent_ = gl_descent();
  const int space = DrawnWidth("n");
  rows_ = static_cast<int>(rows.size());
  words_.clear();
  // Each phrase as words at x from start; returns where its last word ends.
  const auto place = [&](const std::string& phrase, int x, int row) {
    int end = x;
    for (PlacedWord& word : PlaceWords(phrase, x, space, DrawnWidth)) {
      end = word.x + DrawnWidth(word.text);
      words_.push_back({std::move(word.text), word.x, row});
    }
    return end;
  };
  int action_x = 0;
  for (const HelpRow& r : rows) {
    if (!r.action.empty()) action_x = std::max(action_x, place(r.what, 0, 0) + kIndent + kGap);
  }
  words_.clear();
  width_ = 0;
  for (int row = 0; row < rows_; ++row) {
    const HelpRow& r = rows[row];
    const int end = place(r.what, r.heading ? 0 : kIndent, row);
    width_ = std::max(width_, r.action.empty() ? end : place(r.action, action_x, row));
  }
  PopWindowPixels();
  glPopAttrib();
  visible_ = true;
}

void HelpPanel::Hide() { visible_ = false; }

void HelpPanel::Draw(int window_width, int window_height) const {
  if (!visible_) return;
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_LIST_BIT |
               GL_TRANSFORM_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  PushWindowPixels(window_width, window_height);

  const int height = rows_ * line_height_ + 2 * kPadding;
  const int top = window_height - kMargin;
  glColor4f(0.0f, 0.0f, 0.0f, 0.75f);
  glRecti(kMargin, top - height, kMargin + width_ + 2 * kPadding, top);
  DrawText(window_height);

  PopWindowPixels();
  glPopAttrib();
}

void HelpPanel::DrawText(int window_height) const {
  glColor3f(1.0f, 1.0f, 1.0f);
  gl_font(kFont, kFontSize);
  const int first_baseline = window_height - kMargin - kPadding - line_height_ + descent_;
  for (const Word& word : words_) {
    const int baseline = first_baseline - word.row * line_height_;
    gl_draw(word.text.c_str(), kMargin + kPadding + word.x, baseline);
  }
}

}  // namespace texcube
