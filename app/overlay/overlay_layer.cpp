#include "app/overlay/overlay_layer.h"

#include <FL/Fl.H>
#include <FL/Fl_Gl_Window.H>

#include <cstdio>

#include "app/overlay/message_line.h"
#include "program/app_title.h"

namespace texcube {
namespace {

constexpr double kShownSeconds = 5.0;

}  // namespace

OverlayLayer::OverlayLayer(CommandSink& commands) : commands_(commands) {}

OverlayLayer::~OverlayLayer() { Fl::remove_timeout(TimedOut, this); }

void OverlayLayer::TimedOut(void* layer) {
  static_cast<OverlayLayer*>(layer)->commands_.Apply({Action::MessageTimedOut});
}

void OverlayLayer::Redraw() {
  if (surface_ != nullptr) surface_->redraw();
}

void OverlayLayer::LayOut() {
  lines_.clear();
  lines_width_ = -1;
  // Without a context yet, make_current would make one: the first frame
  // lays the line out instead.
  if (surface_ == nullptr || surface_->context() == nullptr || Shown().empty()) return;
  surface_->make_current();
  lines_ = MessageLines(Shown(), surface_->w());
  lines_width_ = surface_->w();
}

void OverlayLayer::ShowMessage(const Message& message) {
  Note(message.Text());
  message_ = message;
  Fl::remove_timeout(TimedOut, this);
  Fl::add_timeout(kShownSeconds, TimedOut, this);
  LayOut();
  Redraw();
}

void OverlayLayer::ClearMessage() {
  Fl::remove_timeout(TimedOut, this);
  if (message_.empty()) return;
  message_ = Message("");
  LayOut();
  Redraw();
}

void OverlayLayer::ShowProgress(const Message& message) {
  message_ = message;
  Fl::remove_timeout(TimedOut, this);
  LayOut();
  Redraw();
}

void OverlayLayer::Note(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", kAppTitle, line.c_str());
}

// The panel measures its words with the window's fonts: the context must be
// current, as it is not between frames.
void OverlayLayer::ShowHelp(const std::vector<HelpRow>& rows) {
  if (surface_ == nullptr) return;
  surface_->make_current();
  help_.Show(rows);
}

void OverlayLayer::HideHelp() { help_.Hide(); }

// A message keeps the line for its few seconds; the readout has it otherwise.
void OverlayLayer::ShowReadout(const std::string& line) {
  readout_ = Message(line);
  if (!message_.empty()) return;
  LayOut();
  Redraw();
}

void OverlayLayer::Print(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void OverlayLayer::Draw(int width, int height) {
  if (surface_ != nullptr && !Shown().empty()) {
    // A resize: the line is laid out for the new width once.
    if (width != lines_width_) {
      lines_ = MessageLines(Shown(), width);
      lines_width_ = width;
    }
    DrawMessageLines(lines_, width, height);
  }
  help_.Draw(width, height);
}

}  // namespace texcube
