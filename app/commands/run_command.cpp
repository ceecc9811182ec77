/*
 * Hands a command to the function that carries it out, with the window as its target. Picture
 * commands go to the free functions that open, step or reload, view commands work on the window's
 * state, and fullscreen, screenshot and help are methods of the window. The eight turns share one
 * branch and take direction and angle from a table.
 */
#include "app/commands/run_command.h"

#include "app/commands/open_picture.h"
#include "app/commands/step_picture.h"
#include "app/window/main_window.h"
#include "core/view_commands.h"

namespace texcube {
namespace {

struct ArrowTurn {
  Command command;
  TurnDirection direction;
  float degrees;
};

// A turn command listed in the switch of RunCommand but without a row here would do nothing.
constexpr ArrowTurn kArrowTurns[] = {
    {Command::TurnLeft, TurnDirection::Left, kTurnDegrees},
    {Command::TurnRight, TurnDirection::Right, kTurnDegrees},
    {Command::TurnUp, TurnDirection::Up, kTurnDegrees},
    {Command::TurnDown, TurnDirection::Down, kTurnDegrees},
    {Command::TurnLeftFine, TurnDirection::Left, kFineTurnDegrees},
    {Command::TurnRightFine, TurnDirection::Right, kFineTurnDegrees},
    {Command::TurnUpFine, TurnDirection::Up, kFineTurnDegrees},
    {Command::TurnDownFine, TurnDirection::Down, kFineTurnDegrees},
};

void TurnView(MainWindow& w, Command command) {
  // No two rows share a command, so at most one turn is made per call.
  for (const ArrowTurn& t : kArrowTurns) {
    if (t.command == command) Turn(w.state(), w, t.direction, t.degrees);
  }
}

}  // namespace

void RunCommand(Command command, MainWindow& frmMain) {
  // Without a default, the compiler can warn about an enumerator that has no case; a value that
  // matches none does nothing.
  switch (command) {
    case Command::Nothing:
      return;
    case Command::OpenDialog:
      return OpenWithDialog(frmMain);
    case Command::NextPicture:
      return StepPicture(frmMain, StepDirection::Next);
    case Command::PreviousPicture:
      return StepPicture(frmMain, StepDirection::Previous);
    case Command::Reload:
      return ReloadPicture(frmMain);
    case Command::ResetView:
      return ResetView(frmMain.state(), frmMain);
    case Command::TurnLeft:
    case Command::TurnRight:
    case Command::TurnUp:
    case Command::TurnDown:
    case Command::TurnLeftFine:
    case Command::TurnRightFine:
    case Command::TurnUpFine:
    case Command::TurnDownFine:
      return TurnView(frmMain, command);
    case Command::ScaleUp:
      return ScaleByNotches(frmMain.state(), frmMain, 1);
    case Command::ScaleDown:
      return ScaleByNotches(frmMain.state(), frmMain, -1);
    case Command::ToggleFullscreen:
      return frmMain.ToggleFullscreen();
    case Command::LeaveFullscreen:
      return frmMain.LeaveFullscreen();
    case Command::Screenshot:
      return frmMain.SaveScreenshot();
    case Command::ToggleHelp:
      return frmMain.ToggleHelp();
  }
}

}  // namespace texcube
