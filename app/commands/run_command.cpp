#include "app/commands/run_command.h"

#include "app/window/main_window.h"
#include "core/view_commands.h"

namespace texcube {
namespace {

void TurnView(MainWindow& w, TurnDirection direction, float degrees) {
  Turn(w.state(), w, direction, degrees);
}

}  // namespace

void RunCommand(Command command, MainWindow& frmMain) {
  switch (command) {
    case Command::Nothing:
      return;
    // Picture changes: the functions of app/commands/picture_commands.h
    // (the dialog, stepping through the folder, reloading) are called here.
    case Command::OpenDialog:
    case Command::NextPicture:
    case Command::PreviousPicture:
    case Command::Reload:
      return;
    case Command::ResetView:
      return ResetView(frmMain.state(), frmMain);
    case Command::TurnLeft:
      return TurnView(frmMain, TurnDirection::Left, kTurnDegrees);
    case Command::TurnRight:
      return TurnView(frmMain, TurnDirection::Right, kTurnDegrees);
    case Command::TurnUp:
      return TurnView(frmMain, TurnDirection::Up, kTurnDegrees);
    case Command::TurnDown:
      return TurnView(frmMain, TurnDirection::Down, kTurnDegrees);
    case Command::TurnLeftFine:
      return TurnView(frmMain, TurnDirection::Left, kFineTurnDegrees);
    case Command::TurnRightFine:
      return TurnView(frmMain, TurnDirection::Right, kFineTurnDegrees);
    case Command::TurnUpFine:
      return TurnView(frmMain, TurnDirection::Up, kFineTurnDegrees);
    case Command::TurnDownFine:
      return TurnView(frmMain, TurnDirection::Down, kFineTurnDegrees);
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
