#pragma once

#include <string>
#include <vector>

#include "core/help_text.h"
#include "core/message.h"

namespace texcube {

// What is drawn over the cube: the message line and the help panel. The
// shell draws them over the next frame and prints messages on stderr too.
class Overlay {
 public:
  virtual ~Overlay() = default;
  // One message over the cube, laid out for the window, and its whole
  // Text() on stderr; after a few seconds the shell sends
  // Action::MessageTimedOut.
  virtual void ShowMessage(const Message& message) = 0;
  virtual void ClearMessage() = 0;
  // A line about work under way, over the cube alone: stderr would fill
  // with it. The next message or clear replaces it; it does not time out.
  virtual void ShowProgress(const Message& message) = 0;
  // A line for whoever started the program from a terminal, on stderr alone.
  virtual void Note(const std::string& line) = 0;
  virtual void ShowHelp(const std::vector<HelpRow>& rows) = 0;
  virtual void HideHelp() = 0;
  // The texel under the pointer, on the message line whenever no message is
  // shown; empty takes it away.
  virtual void ShowReadout(const std::string& line) = 0;
  // A line on standard output, flushed at once: what P prints.
  virtual void Print(const std::string& line) = 0;
};

}  // namespace texcube
