/*
 * Takes every command through Apply, which sorts it by action into picture, view, window or
 * display work, or hands a loader's report straight on. View commands work on the shared state
 * record while the eye is outside the cube; inside, scaling gives way to a zoom of the renderer's
 * field of view, while turns still use the record. Where a handler here draws its own frame, it
 * first updates its fields and tells the renderer or overlay, so that the frame shows the new
 * state.
 */
#include "core/viewer.h"

#include <algorithm>

#include "core/help_text.h"
#include "core/view_commands.h"

namespace texcube {
namespace {

struct ArrowTurn {
  Action action;
  TurnDirection direction;
  float degrees;
};

// Plain and fine turns differ only in their angle. Each action has a single row, which Turn relies
// on, as its loop does not stop at a match.
constexpr ArrowTurn kArrowTurns[] = {
    {Action::TurnLeft, TurnDirection::Left, kTurnDegrees},
    {Action::TurnRight, TurnDirection::Right, kTurnDegrees},
    {Action::TurnUp, TurnDirection::Up, kTurnDegrees},
    {Action::TurnDown, TurnDirection::Down, kTurnDegrees},
    {Action::TurnLeftFine, TurnDirection::Left, kFineTurnDegrees},
    {Action::TurnRightFine, TurnDirection::Right, kFineTurnDegrees},
    {Action::TurnUpFine, TurnDirection::Up, kFineTurnDegrees},
    {Action::TurnDownFine, TurnDirection::Down, kFineTurnDegrees},
};

}  // namespace

// ports is copied, but its members are references: the struct may go after this call, the objects
// behind it must outlive the Viewer.
Viewer::Viewer(ViewerState& state, const ViewerPorts& ports) : state_(state), ports_(ports) {}

void Viewer::Apply(const Command& command) {
  switch (command.action) {
    case Action::Nothing:
      return;
    case Action::OpenDialog:
    case Action::OpenFile:
    case Action::OpenDrop:
    case Action::NextPicture:
    case Action::PreviousPicture:
    case Action::Reload:
    case Action::FileChanged:
      return ApplyPictureCommand(command);
    case Action::ResetView:
    case Action::TurnLeft:
    case Action::TurnRight:
    case Action::TurnUp:
    case Action::TurnDown:
    case Action::TurnLeftFine:
    case Action::TurnRightFine:
    case Action::TurnUpFine:
    case Action::TurnDownFine:
    case Action::ScaleUp:
    case Action::ScaleDown:
    case Action::Wheel:
      return ApplyViewCommand(command);
    case Action::ToggleFullscreen:
    case Action::LeaveFullscreen:
    case Action::Screenshot:
    case Action::ToggleHelp:
    case Action::MessageTimedOut:
    case Action::Close:
      return ApplyWindowCommand(command);
    case Action::PictureReady:
      // For the two loader reports notches carries the request's id, not a wheel count; an id
      // other than the current change's is ignored.
      return PictureReady(command.notches);
    case Action::PictureProgress:
      return ShowLoadProgress(command.notches);
    case Action::ToggleCubeMap:
      return ToggleCubeMap();
    case Action::ToggleInside:
      return ToggleInside();
    case Action::CycleAlpha:
    case Action::ShowRed:
    case Action::ShowGreen:
    case Action::ShowBlue:
    case Action::ShowAlpha:
    case Action::ShowAllChannels:
    case Action::ToggleFiltering:
    case Action::ToggleMipmaps:
    case Action::CycleTiling:
    case Action::ExposureUp:
    case Action::ExposureDown:
    case Action::PointerMoved:
    case Action::PointerLeft:
    case Action::PrintTexel:
      return ApplyDisplayCommand(command);
  }
}

void Viewer::ApplyPictureCommand(const Command& command) {
  switch (command.action) {
    case Action::OpenDialog:
      return OpenWithDialog();
    case Action::OpenFile:
      return OpenFile(command.path);
    case Action::OpenDrop:
      return OpenDrop(command.path);
    case Action::NextPicture:
      return Step(StepDirection::Next);
    case Action::PreviousPicture:
      return Step(StepDirection::Previous);
    case Action::Reload:
    case Action::FileChanged:
      return Reload();
    default:
      return;
  }
}

void Viewer::ApplyViewCommand(const Command& command) {
  ForgetReadout();
  ViewerWindow& w = ports_.window;
  switch (command.action) {
    case Action::ResetView:
      // Inside, back to facing +Z at the first field of view.
      if (inside_ && fov_degrees_ != kStartFieldOfView) {
        // Outside the cube a reset leaves the zoom alone: leave at 60 degrees, reset, go back in,
        // and ToggleInside hands 60 to the renderer again.
        fov_degrees_ = kStartFieldOfView;
        ports_.renderer.SetInside(true, fov_degrees_);
      }
      return ResetView(state_, w);
    case Action::ScaleUp:
      return inside_ ? Zoom(1) : ScaleByNotches(state_, w, 1);
    case Action::ScaleDown:
      return inside_ ? Zoom(-1) : ScaleByNotches(state_, w, -1);
    case Action::Wheel:
      return inside_ ? Zoom(command.notches) : ScaleByNotches(state_, w, command.notches);
    default:
      // The remaining actions Apply sends here are the eight turns.
      return Turn(command.action);
  }
}

void Viewer::ApplyWindowCommand(const Command& command) {
  switch (command.action) {
    case Action::ToggleFullscreen:
      return ports_.controls.ToggleFullscreen();
    case Action::LeaveFullscreen:
      return ports_.controls.LeaveFullscreen();
    case Action::Screenshot:
      return SaveScreenshot();
    case Action::ToggleHelp:
      return ToggleHelp();
    case Action::MessageTimedOut:
      return ports_.overlay.ClearMessage();
    case Action::Close:
      // Set before Close, so that whatever runs from then on sees it: Begin starts no load,
      // PictureReady drops its result and OpenWithDialog discards the chosen path.
      state_.QuitRequested = true;
      return ports_.controls.Close();
    default:
      return;
  }
}

void Viewer::Turn(Action action) {
  for (const ArrowTurn& t : kArrowTurns) {
    // The qualifier is needed: inside the class, plain Turn finds the member, which hides the free
    // function.
    if (t.action == action) texcube::Turn(state_, ports_.window, t.direction, t.degrees);
  }
}

// I: the eye at the cube's centre, or back outside; the view keeps its turn.
void Viewer::ToggleInside() {
  ForgetReadout();
  inside_ = !inside_;
  ports_.renderer.SetInside(inside_, fov_degrees_);
  ports_.window.DrawFrame();
}

// Enlarging narrows the field of view, 5 degrees a notch, within 30 to 120.
void Viewer::Zoom(int notches) {
  // From 75 degrees, 3 notches give 60; 10 would give 25 and are held at 30.
  const float fov = std::clamp(fov_degrees_ - kFieldOfViewStep * static_cast<float>(notches),
                               kNarrowestFieldOfView, kWidestFieldOfView);
  // At a limit the clamp returns that same limit, so further notches cost no frame.
  if (fov == fov_degrees_) return;
  fov_degrees_ = fov;
  // Always true here, as ApplyViewCommand calls Zoom only while inside_ is set.
  ports_.renderer.SetInside(true, fov_degrees_);
  ports_.window.DrawFrame();
}

void Viewer::ToggleHelp() {
  if (help_shown_) {
    ports_.overlay.HideHelp();
    help_shown_ = false;
  } else {
    // Set before RefreshHelp, which returns at once while the flag is false.
    help_shown_ = true;
    RefreshHelp();
  }
  ports_.window.DrawFrame();
}

// A help panel on show names the picture now on the cube.
void Viewer::RefreshHelp() {
  // Lets callers refresh after any change without asking whether the panel is up. It draws no
  // frame; they do that afterwards.
  if (!help_shown_) return;
  ports_.overlay.ShowHelp(HelpText(PictureLines(faces_), DisplayLines(display_)));
}

}  // namespace texcube
