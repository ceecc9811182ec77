#include "app/startup/form_load.h"

#include "app/dialogs/fatal_error.h"
#include "app/frame/scene_setup.h"
#include "app/startup/event_loop.h"
#include "core/mouse_interaction.h"
#include "image/size_text.h"

namespace texcube {
namespace {

std::string UploadFailure(const ViewerState& s) {
  return "Could not upload the " +
         SizeText(static_cast<std::int64_t>(s.TextureWidth),
                  static_cast<std::int64_t>(s.TextureHeight)) +
         " texture of \"" + s.TextureFileName + "\" to OpenGL!";
}

}  // namespace

int Form_Load(MainWindow& frmMain, Viewer& viewer, const FaceRequest& first) {
  ViewerState& s = viewer.state();
  StartInteraction(s, frmMain);
  frmMain.ShowCentred();
  // A window closed while the dialog was up counts as a cancel: there is
  // no one left to show the cube to.
  if (viewer.ChooseFirstPicture(first) == LoadOutcome::Cancelled || s.QuitRequested) {
    frmMain.Close();
    return 0;
  }
  s.ListBuilt = 0;
  frmMain.CreateGlSurface();
  frmMain.CreateRenderContext();
  if (!SetupScene(s, frmMain.scene(), frmMain.ClientWidth(), frmMain.ClientHeight())) {
    FatalError(frmMain, UploadFailure(s));
  }
  viewer.FirstPictureShown();
  RunEventLoop(s, frmMain);
  return 0;
}

}  // namespace texcube
