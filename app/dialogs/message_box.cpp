/*
 * Measures the text, builds a modal window around it and runs FLTK's event loop until that window
 * is hidden. The measuring comes first because the window's size and the button's place follow
 * from it. The button and the window's own callback do nothing but hide the window, which is what
 * ends the loop.
 */
#include "app/dialogs/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "app/display/centre_window.h"

namespace texcube {
namespace {

constexpr int kMargin = 12;
constexpr int kIconSide = 44;
constexpr int kTextWrap = 420;
constexpr int kLabelSlack = 12;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
constexpr Fl_Font kTextFont = FL_HELVETICA;
constexpr Fl_Fontsize kTextSize = 14;

// Drawn rather than taken from FLTK's message icons, which offer no stop sign.
class IconBox : public Fl_Widget {
 public:
  IconBox(int x, int y, MessageIcon icon) : Fl_Widget(x, y, kIconSide, kIconSide), icon_(icon) {}

  void draw() override {
    if (icon_ == MessageIcon::Stop) {
      DrawStop();
    } else {
      DrawWarning();
    }
  }

 private:
  void DrawStop() {
    fl_color(FL_RED);
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND, 5);
    // For a side of 44 the inset is 13, so the strokes of the cross run from 13 to 31.
    const int inset = w() * 3 / 10;
    fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
    fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
    // Back to the default style, which would otherwise stay in force for whatever is drawn next.
    fl_line_style(0);
  }

  void DrawWarning() {
    fl_color(FL_YELLOW);
    fl_polygon(x() + w() / 2, y(), x() + w(), y() + h(), x(), y() + h());
    fl_color(FL_BLACK);
    fl_font(FL_HELVETICA_BOLD, h() * 2 / 3);
    // The mark is centred in the lower three quarters, where the triangle is wide enough for it.
    fl_draw("!", x(), y() + h() / 4, w(), h() * 3 / 4, FL_ALIGN_CENTER);
  }

  MessageIcon icon_;
};

void HideWindowOf(Fl_Widget* widget, void*) { widget->window()->hide(); }
void HideWindow(Fl_Widget* window, void*) { window->hide(); }

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text, MessageIcon icon) {
  // fl_measure uses the current font, so it has to be the label's own.
  fl_font(kTextFont, kTextSize);
  // Goes in as the width to wrap at and comes back as the width of the longest line.
  int text_w = kTextWrap;
  int text_h = 0;
  fl_measure(text.c_str(), text_w, text_h);
  // The label draws a few pixels in from the box's edges; without the slack
  // the measured longest line would wrap once more.
  text_w += kLabelSlack;
  text_h = std::max(text_h, kIconSide);
  const int text_x = kMargin + kIconSide + kMargin;
  // A very short text must still leave room for the button: a measured width of 10 gives 68 + 22 +
  // 12 = 102, so the 114 of button and margins wins.
  const int win_w = std::max(text_x + text_w + kMargin, kButtonWidth + 2 * kMargin);
  const int win_h = kMargin + text_h + kMargin + kButtonHeight + kMargin;

  // Declared before its children, so destroyed after them: each takes itself out of the window
  // first, and the window does not try to delete a local.
  Fl_Window box(win_w, win_h);
  box.copy_label(caption.c_str());
  IconBox icon_box(kMargin, kMargin, icon);
  Fl_Box message(text_x, kMargin, text_w, text_h);
  message.copy_label(text.c_str());
  message.labelfont(kTextFont);
  message.labelsize(kTextSize);
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  Fl_Return_Button ok(win_w - kMargin - kButtonWidth, win_h - kMargin - kButtonHeight,
                      kButtonWidth, kButtonHeight, "OK");
  ok.callback(HideWindowOf);
  box.end();
  box.callback(HideWindow);
  box.set_modal();
  CentreOnScreen(box);
  box.show();
  while (box.shown()) Fl::wait();
}

}  // namespace texcube
