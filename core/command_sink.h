#pragma once

#include "core/command.h"

namespace texcube {

// Where the shell's translators send the commands they make: the Viewer.
// Timers, drops and the file watch hold one of these rather than the Viewer,
// so they can be built before it.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void Apply(const Command& command) = 0;
};

}  // namespace texcube
