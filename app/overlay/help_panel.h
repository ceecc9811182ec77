#pragma once

#include <string>
#include <vector>

#include "core/help_text.h"

namespace texcube {

// The small help panel over the cube: the rows of the help text (the keys,
// the mouse gestures, the picture's file name and size). Everything it needs (the text, the font's
// display lists, its size) is made when it is shown, so drawing it inside a
// frame allocates nothing and talks to no server.
class HelpPanel {
 public:
  // With the window's GL context current; draw a frame next.
  void Show(const std::vector<HelpRow>& rows);
  void Hide();
  bool visible() const { return visible_; }

  // Over the finished cube, before the swap; nothing at all while hidden.
  // Leaves every piece of GL state as it found it.
  void Draw(int window_width, int window_height) const;

 private:
  void DrawText(int window_height) const;

  struct Word {
    std::string text;
    int x;    // pixels from the panel's text edge
    int row;  // line, from the top
  };

  bool visible_ = false;
  std::vector<Word> words_;
  int rows_ = 0;
  int width_ = 0;
  int line_height_ = 0;
  int descent_ = 0;
};

}  // namespace texcube
