#pragma once

#include <string>
#include <utility>

namespace texcube {

// A line for the message line, in its parts: the words around a path, and
// the reason something failed. Text() is the whole line, as stderr gets it;
// over the cube the parts are laid out for the window (see message_layout.h).
struct Message {
  // A line with neither a path nor a reason.
  Message(const char* text) : before(text) {}  // NOLINT: a plain line is a message
  Message(std::string text) : before(std::move(text)) {}  // NOLINT
  Message(std::string before_, std::string path_, std::string after_, std::string reason_ = "")
      : before(std::move(before_)),
        path(std::move(path_)),
        after(std::move(after_)),
        reason(std::move(reason_)) {}

  // before, the path, after, then ": " and the reason when there is one.
  std::string Text() const;
  // The line without its reason.
  std::string Context() const { return before + path + after; }
  bool empty() const { return before.empty() && path.empty() && after.empty() && reason.empty(); }

  std::string before;
  std::string path;
  std::string after;
  std::string reason;
};

}  // namespace texcube
