// What the Viewer does to change the pictures on the cube: the start-up
// choice, the dialog, drops, folder steps, reloads, and the screenshot.
#include <exception>
#include <utility>
#include <vector>

#include "core/viewer.h"
#include "core/viewer_messages.h"
#include "files/folder_listing.h"

namespace texcube {

LoadOutcome Viewer::ChooseFirstPicture(const std::string& initial_path) {
  std::string path = initial_path.empty() ? ports_.dialogs.ChooseFile("") : initial_path;
  std::string folder;
  for (;;) {
    state_.TextureFileName = path;
    if (path.empty()) return LoadOutcome::Cancelled;
    try {
      TextureImage image = ports_.files.Read(path);
      state_.TextureData = std::move(image.rgb);
      state_.TextureWidth = static_cast<float>(image.width);
      state_.TextureHeight = static_cast<float>(image.height);
      return LoadOutcome::Loaded;
    } catch (const FileError& error) {
      ports_.dialogs.ReportLoadError(error);
      // Where the file that failed is, so that its neighbours are at hand; a
      // bare name's folder is the working one, where the dialog starts anyway.
      if (path.find('/') != std::string::npos) folder = FolderOf(path);
    }
    path = ports_.dialogs.ChooseFile(folder);
  }
}

void Viewer::FirstPictureShown() {
  faces_.pictures = {{state_.TextureFileName, static_cast<int>(state_.TextureWidth),
                      static_cast<int>(state_.TextureHeight)}};
  faces_.slots = {};
  // The GL holds its own copy now.
  std::vector<std::uint8_t>().swap(state_.TextureData);
  ports_.watch.Watch({state_.TextureFileName});
}

// Decodes the file with the start-up's code and puts it on every face; the
// orientation, scale and spin stay as they are. On success the picture is
// the current one: its name and size are in the record, the message line is
// cleared, its file is watched and a frame shows it. On failure nothing
// changes and the reason comes back.
std::optional<FileError> Viewer::ShowPicture(const std::string& path) {
  if (state_.QuitRequested || state_.hRC == nullptr) return FileError(path, "the window is closing");
  std::vector<TextureImage> images(1);
  try {
    images[0] = ports_.files.Read(path);
  } catch (const FileError& error) {
    return error;
  }
  const FaceSlots slots{};
  if (auto refused = ports_.renderer.Upload(images, slots)) return FileError(path, *refused);
  faces_.pictures = {{path, images[0].width, images[0].height}};
  faces_.slots = slots;
  state_.TextureFileName = path;
  state_.TextureWidth = static_cast<float>(images[0].width);
  state_.TextureHeight = static_cast<float>(images[0].height);
  ports_.overlay.ClearMessage();
  ports_.watch.Watch({path});
  RefreshHelp();
  ports_.window.DrawFrame();
  return std::nullopt;  // the decoded copy goes here: the GL has its own
}

void Viewer::OpenFile(const std::string& path) {
  if (const auto error = ShowPicture(path)) ports_.overlay.ShowMessage(CouldNotOpenLine(*error));
}

void Viewer::OpenDrop(const std::string& path) {
  if (path.empty()) {
    ports_.overlay.ShowMessage("The drop held no local file");
    return;
  }
  OpenFile(path);
}

void Viewer::OpenWithDialog() {
  if (choosing_) return;
  choosing_ = true;
  const std::string path = ports_.dialogs.ChooseFile(FolderOf(CurrentPath()));
  choosing_ = false;
  // The window may have been closed while the dialog was up.
  if (path.empty() || state_.QuitRequested) return;
  OpenFile(path);
}

void Viewer::Reload() {
  // A copy: a successful reload assigns the name it was given.
  const std::string path = CurrentPath();
  OpenFile(path);
}

void Viewer::Step(StepDirection direction) {
  const std::string current = CurrentPath();
  std::vector<std::string> candidates;
  try {
    candidates = ports_.files.StepCandidates(current, direction);
  } catch (const FileError& error) {
    ports_.overlay.ShowMessage(FileErrorLine(error));
    return;
  }
  stepping_ = true;
  struct StepEnds {
    bool& stepping;
    ~StepEnds() { stepping = false; }
  } ends{stepping_};
  int skipped = 0;
  std::optional<FileError> last;
  for (const std::string& path : candidates) {
    // A folder of broken files can take a while: the window answers between
    // them, and a close ends the step there.
    if (skipped > 0) ports_.window.AnswerEvents();
    if (state_.QuitRequested) return;
    auto error = ShowPicture(path);
    if (!error) {
      if (last) ports_.overlay.ShowMessage(SkippedLine(*last, skipped));
      return;
    }
    // Each one on stderr; the line over the cube keeps to the last.
    ports_.overlay.Note(CouldNotOpenLine(*error).Text());
    last = std::move(error);
    ++skipped;
  }
  ports_.overlay.ShowMessage(NoOtherPictureLine(FolderOf(current), last ? &*last : nullptr));
}

void Viewer::SaveScreenshot() {
  const auto frame = ports_.renderer.ReadFrame();
  if (!frame) {
    ports_.overlay.ShowMessage("Could not read the frame back for a screenshot");
    return;
  }
  try {
    const std::string path = ports_.files.SaveScreenshot(*frame, CurrentPath());
    ports_.overlay.ShowMessage({"Screenshot saved to ", path, ""});
  } catch (const FileError& error) {
    ports_.overlay.ShowMessage({"Could not save the screenshot: ", error.file(), "", error.reason()});
  } catch (const std::exception& error) {
    ports_.overlay.ShowMessage(std::string("Could not save the screenshot: ") + error.what());
  }
}

}  // namespace texcube
