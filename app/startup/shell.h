#pragma once

#include <string>

#include "app/dialogs/shell_dialogs.h"
#include "app/disk/disk_files.h"
#include "app/loading/thread_loader.h"
#include "app/overlay/overlay_layer.h"
#include "app/watch/picture_watch.h"
#include "app/window/main_window.h"
#include "core/command_sink.h"
#include "core/viewer.h"
#include "core/viewer_state.h"

namespace texcube {

// The program's one object: the viewer state record, the Viewer, and the
// FLTK/GL pieces that implement its interfaces. Every command the pieces make
// (keys, the wheel, drops, timers, the file watch, the close button) comes in
// through Apply and goes to the Viewer; the pieces are built before the
// Viewer, which speaks to them, so they hold the shell as their sink.
class Shell final : public CommandSink {
 public:
  Shell() = default;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Form_Load: the whole run; the exit status.
  int Run(const FaceRequest& first);

  void Apply(const Command& command) override { viewer_.Apply(command); }

 private:
  ViewerState state_;
  OverlayLayer overlay_{*this};
  PictureWatch watch_{*this};
  ShellDialogs dialogs_;
  DiskFiles files_;
  MainWindow frmMain_{state_, *this, overlay_};
  Viewer viewer_{state_, {frmMain_, frmMain_, overlay_, watch_, dialogs_, frmMain_, files_, loader_}};
  // Last, so that its threads have stopped before anything else goes; they
  // read files_ alone.
  ThreadLoader loader_{files_, *this};
};

}  // namespace texcube
