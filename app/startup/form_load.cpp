#include "app/startup/form_load.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/startup/event_loop.h"
#include "app/commands/open_picture.h"
#include "app/dialogs/fatal_error.h"
#include "app/dialogs/load_error_box.h"
#include "app/dialogs/native_file_chooser.h"
#include "app/frame/scene_setup.h"
#include "core/mouse_interaction.h"
#include "texture/load_texture.h"

namespace texcube {
namespace {

// The dialog and its helpers live only while the user chooses: nothing of
// them is needed once the texture image is in the state.
LoadOutcome ChooseTexture(ViewerState& s, const std::string& initial_path) {
  NativeFileChooser cdlgFileOpen;
  LoadErrorBox reporter;
  return LoadTexture(s, cdlgFileOpen, reporter, initial_path);
}

std::string UploadFailure(const ViewerState& s) {
  return "Could not upload the " + std::to_string(std::lround(s.TextureWidth)) + " x " +
         std::to_string(std::lround(s.TextureHeight)) + " texture of \"" + s.TextureFileName +
         "\" to OpenGL!";
}

}  // namespace

int Form_Load(MainWindow& frmMain, ViewerState& s, const std::string& initial_path) {
  StartInteraction(s, frmMain);
  frmMain.ShowCentred();
  // A window closed while the dialog was up counts as a cancel: there is
  // no one left to show the cube to.
  if (ChooseTexture(s, initial_path) == LoadOutcome::Cancelled || s.QuitRequested) {
    frmMain.Unload();
    return 0;
  }
  s.ListBuilt = 0;
  frmMain.CreateGlSurface();
  frmMain.CreateRenderContext();
  if (!SetupScene(s, frmMain.ClientWidth(), frmMain.ClientHeight())) {
    FatalError(frmMain, UploadFailure(s));
  }
  // The GL holds its own copy now; a new picture comes through ReplacePicture.
  std::vector<std::uint8_t>().swap(s.TextureData);
  ReloadOnRewrite(frmMain);
  RunEventLoop(s, frmMain);
  return 0;
}

}  // namespace texcube
