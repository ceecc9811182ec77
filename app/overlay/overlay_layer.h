#pragma once

#include <string>
#include <vector>

#include "app/overlay/help_panel.h"
#include "core/command_sink.h"
#include "core/overlay.h"

class Fl_Gl_Window;

namespace texcube {

// The message line and the help panel over the cube, for the Viewer. A line
// also goes to stderr, and after five seconds the layer sends
// Action::MessageTimedOut. The GL window is redrawn whenever the line
// appears or goes.
class OverlayLayer final : public Overlay {
 public:
  explicit OverlayLayer(CommandSink& commands);
  ~OverlayLayer() override;
  OverlayLayer(const OverlayLayer&) = delete;
  OverlayLayer& operator=(const OverlayLayer&) = delete;

  void ShowMessage(const Message& message) override;
  void ClearMessage() override;
  void ShowProgress(const Message& message) override;
  void Note(const std::string& line) override;
  void ShowHelp(const std::vector<HelpRow>& rows) override;
  void HideHelp() override;
  void ShowReadout(const std::string& line) override;
  void Print(const std::string& line) override;

  // The GL window drawn over: set once it exists, cleared at unload.
  void SetSurface(Fl_Gl_Window* surface) { surface_ = surface; }

  // Everything shown, over the finished cube and before the swap. While
  // nothing is shown it makes no GL call at all, so the frames of the mouse
  // alone stay exactly what the renderer drew.
  void Draw(int width, int height);

 private:
  static void TimedOut(void* layer);
  void Redraw();
  // The line on show changed: laid out now, in the handler, so that a frame
  // lays it out again only when the window's width changed.
  void LayOut();
  const Message& Shown() const { return message_.empty() ? readout_ : message_; }

  CommandSink& commands_;
  Fl_Gl_Window* surface_ = nullptr;
  Message message_{""};
  Message readout_{""};
  std::vector<std::string> lines_;  // Shown() laid out for lines_width_
  int lines_width_ = -1;
  HelpPanel help_;
};

}  // namespace texcube
