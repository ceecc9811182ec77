#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/command.h"
#include "core/display_settings.h"
#include "core/command_sink.h"
#include "core/dialogs.h"
#include "core/face_loading.h"
#include "core/face_set.h"
#include "core/file_watch.h"
#include "core/overlay.h"
#include "core/picture_change.h"
#include "core/picture_files.h"
#include "core/picture_loader.h"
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
  PictureLoader& loader;  // reading pictures off the frame thread
};

enum class LoadOutcome { Loaded, Cancelled };

// Inside the cube the wheel and +/- change the vertical field of view.
constexpr float kStartFieldOfView = 75.0f;
constexpr float kFieldOfViewStep = 5.0f;
constexpr float kNarrowestFieldOfView = 30.0f;
constexpr float kWidestFieldOfView = 120.0f;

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
  // TextureData and the size) from the request's files when given, else
  // from the dialog; a file that cannot be read is reported and the dialog
  // opens again in its folder, until one loads or the user cancels. A cube
  // map request makes the viewer read pictures as cube maps from then on;
  // the record holds the +X face until FirstPictureShown, and no texels
  // for a picture of GPU blocks or float values, which the renderer takes.
  LoadOutcome ChooseFirstPicture(const FaceRequest& first);
  // The scene set-up has uploaded the record's picture: the decoded copy
  // goes, the faces show what was chosen and its files are watched.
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
  // The one way new pictures reach the cube (see viewer_loading.cpp).
  void Begin(PictureChange change);
  void PictureReady(int id);
  void Succeeded(const PictureChange& change);
  void Failed(PictureChange change, const FileError& error);
  void TryCandidate(PictureChange change);
  void ShowLoadProgress(int id);
  void PrefetchNeighbours();
  void PutOnCube(LoadedFaces loaded, const FaceRequest& request);
  void ToggleCubeMap();
  void ToggleInside();
  // The display settings and the texel readout (see viewer_display.cpp).
  void ApplyDisplayCommand(const Command& command);
  void ChangeDisplay(const DisplaySettings& settings, const std::string& words);
  void ShowChannel(ChannelView channel);
  void ChangeExposure(int stops);
  std::string TexelUnderPointer();
  void UpdateReadout();
  void ForgetReadout();
  void PrintTexel();
  void Zoom(int notches);
  void Turn(Action action);
  void ToggleHelp();
  void RefreshHelp();
  void SaveScreenshot();
  const std::string& CurrentPath() const { return state_.TextureFileName; }

  ViewerState& state_;
  ViewerPorts ports_;
  FaceSet faces_;
  // What faces_ was read from, for reloads.
  FaceRequest source_;
  // The six files of the last cube map of six, for C to go back to.
  FaceRequest six_files_;
  // The start-up's faces, until the scene set-up has shown the record.
  LoadedFaces first_;
  // Pictures opened are read as cube maps.
  bool cube_mode_ = false;
  bool inside_ = false;
  DisplaySettings display_;
  // Where the pointer is over the window, and what the readout says there.
  std::optional<std::array<int, 2>> pointer_;
  std::string readout_;
  float fov_degrees_ = kStartFieldOfView;
  bool help_shown_ = false;
  // The dialog runs an event loop of its own, in which the window still
  // gets its keys: one dialog at a time.
  bool choosing_ = false;
  // The change the loader reads for now, and its request's id; a newer
  // change replaces it.
  std::optional<PictureChange> change_;
  int change_id_ = 0;
};

}  // namespace texcube
