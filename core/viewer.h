#pragma once

#include <optional>
#include <string>

#include "core/command.h"
#include "core/command_sink.h"
#include "core/dialogs.h"
#include "core/face_set.h"
#include "core/file_watch.h"
#include "core/overlay.h"
#include "core/picture_files.h"
#include "core/renderer.h"
#include "core/viewer_state.h"
#include "core/viewer_window.h"
#include "core/window_controls.h"
#include "files/file_error.h"

namespace texcube {

// Everything the Viewer speaks to, each behind its own narrow interface. The
// shell implements them over FLTK, GL and the disk; tests in memory.
struct ViewerPorts {
  ViewerWindow& window;  // the client size, a frame now
  Renderer& renderer;    // the pictures on the faces, the frame read back
  Overlay& overlay;      // the message line and the help panel
  FileWatch& watch;      // reloads after rewrites
  Dialogs& dialogs;      // the file dialog, the start-up message box
  WindowControls& controls;  // fullscreen, close
  PictureFiles& files;   // reading pictures, the folder, screenshots
};

enum class LoadOutcome { Loaded, Cancelled };

// The viewer without a toolkit: the view (the viewer state record), the
// pictures on the cube, and the one way every input changes them, Apply.
// The mouse gestures go to their own handlers on state() (see
// core/mouse_interaction.h); everything else arrives as a command. Runs on
// the thread that owns the window; never inside a frame.
class Viewer final : public CommandSink {
 public:
  // state is the record the shell's window reads too; it outlives the Viewer.
  Viewer(ViewerState& state, const ViewerPorts& ports);

  ViewerState& state() { return state_; }
  const ViewerState& state() const { return state_; }
  const FaceSet& faces() const { return faces_; }

  // Start-up: the first picture into the record (TextureFileName,
  // TextureData and the size) from initial_path when given, else from the
  // dialog; a file that cannot be read is reported and the dialog opens
  // again in its folder, until one loads or the user cancels.
  LoadOutcome ChooseFirstPicture(const std::string& initial_path);
  // The scene set-up has uploaded the record's picture: the decoded copy
  // goes, the picture is on every face and its file is watched.
  void FirstPictureShown();

  void Apply(const Command& command) override;

 private:
  void ApplyPictureCommand(const Command& command);
  void ApplyViewCommand(const Command& command);
  void ApplyWindowCommand(const Command& command);

  void OpenWithDialog();
  void OpenFile(const std::string& path);
  void OpenDrop(const std::string& path);
  void Step(StepDirection direction);
  void Reload();
  // The one way a new picture reaches the cube (see viewer_pictures.cpp).
  std::optional<FileError> ShowPicture(const std::string& path);
  void Turn(Action action);
  void ToggleHelp();
  void RefreshHelp();
  void SaveScreenshot();
  const std::string& CurrentPath() const { return state_.TextureFileName; }

  ViewerState& state_;
  ViewerPorts ports_;
  FaceSet faces_;
  bool help_shown_ = false;
  // The dialog runs an event loop of its own, in which the window still
  // gets its keys: one dialog at a time.
  bool choosing_ = false;
  // A step lets the window answer between its candidates; a picture command
  // arriving then would change the picture under the step, so it waits for
  // none and is dropped.
  bool stepping_ = false;
};

}  // namespace texcube
