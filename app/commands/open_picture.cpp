#include "app/commands/open_picture.h"

#include <filesystem>
#include <system_error>

#include "app/commands/replace_picture.h"
#include "app/dialogs/native_file_chooser.h"
#include "app/overlay/message_line.h"
#include "app/watch/picture_watch.h"
#include "app/window/main_window.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

// GTK's chooser wants a full path to start in.
std::string AbsoluteFolder(const std::string& file) {
  std::error_code error;
  const auto folder = std::filesystem::absolute(FolderOf(file), error);
  return error ? "" : folder.lexically_normal().string();
}

}  // namespace

void OpenWithDialog(MainWindow& w) {
  // The dialog runs an event loop of its own, in which the main window still
  // gets its keys: one dialog at a time.
  static bool dialog_up = false;
  if (dialog_up) return;
  dialog_up = true;
  NativeFileChooser cdlgFileOpen(AbsoluteFolder(w.state().TextureFileName));
  const std::string path = cdlgFileOpen.Choose();
  dialog_up = false;
  // The window may have been closed while the dialog was up.
  if (path.empty() || w.state().QuitRequested) return;
  OpenFile(w, path);
}

void OpenFile(MainWindow& w, const std::string& path) {
  if (const auto error = ReplacePicture(w, path)) ShowMessageLine(CouldNotOpenLine(*error));
}

namespace {
void ReloadWhenChanged(void* window) { ReloadPicture(*static_cast<MainWindow*>(window)); }
}  // namespace

void ReloadOnRewrite(MainWindow& w) {
  WatchPicture(w.state().TextureFileName, ReloadWhenChanged, &w);
}

void ReloadPicture(MainWindow& w) {
  // A copy: a successful reload assigns the name it was given.
  const std::string path = w.state().TextureFileName;
  OpenFile(w, path);
}

}  // namespace texcube
