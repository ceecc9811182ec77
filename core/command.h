#pragma once

#include <string>
#include <utility>

// What every way into the viewer asks of it: a key, the wheel, a drop, the
// dialog's answer, a file that changed on disk, a message that timed out,
// the window's close button. The shell translates its events into these and
// hands them to Viewer::Apply; nothing else runs a command.
namespace texcube {

enum class Action {
  Nothing,
  // Changing the picture.
  OpenDialog,
  OpenFile,  // path: the file to show
  OpenDrop,  // path: the dropped file, empty when the drop held none
  NextPicture,
  PreviousPicture,
  Reload,
  FileChanged,  // path: a file on the cube, rewritten on disk
  PictureReady,     // notches: the id of the load whose result is ready
  PictureProgress,  // notches: the id of a load still under way
  // The view.
  ResetView,
  TurnLeft,
  TurnRight,
  TurnUp,
  TurnDown,
  TurnLeftFine,
  TurnRightFine,
  TurnUpFine,
  TurnDownFine,
  ScaleUp,
  ScaleDown,
  Wheel,  // notches: positive to enlarge
  // The window.
  ToggleFullscreen,
  LeaveFullscreen,
  Screenshot,
  ToggleHelp,
  ToggleCubeMap,
  ToggleInside,
  // How the pictures are shown (core/display_settings.h).
  CycleAlpha,
  ShowRed,
  ShowGreen,
  ShowBlue,
  ShowAlpha,
  ShowAllChannels,
  ToggleFiltering,
  ToggleMipmaps,
  CycleTiling,
  ExposureUp,
  ExposureDown,
  // The texel under the pointer.
  PointerMoved,  // x, y: client pixels, x right and y down
  PointerLeft,
  PrintTexel,
  MessageTimedOut,
  Close,
};

struct Command {
  Command() = default;
  // Not explicit: an action alone is a command, as a key gives it.
  Command(Action a, int n = 0) : action(a), notches(n) {}
  Command(Action a, std::string p) : action(a), path(std::move(p)) {}
  Command(Action a, int px, int py) : action(a), x(px), y(py) {}

  Action action = Action::Nothing;
  int notches = 0;
  std::string path;
  int x = 0;
  int y = 0;
};

}  // namespace texcube
