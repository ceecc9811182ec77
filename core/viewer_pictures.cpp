// What the Viewer does to change the pictures on the cube: the start-up
// choice, the dialog, drops, folder steps, reloads, and the screenshot.
#include <exception>
#include <utility>
#include <vector>

#include "core/viewer.h"
#include "core/viewer_messages.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

// A step reads pictures by their shape alone: the neighbours of a named
// set's face are its other faces, each of which would open the same set.
constexpr LoadRules kStepRules{false, true};
constexpr LoadRules kOpenRules{true, true};

}  // namespace

LoadOutcome Viewer::ChooseFirstPicture(const std::string& initial_path) {
  FaceRequest request;
  if (!initial_path.empty()) request.files = {initial_path};
  return ChooseFirstPicture(request);
}

LoadOutcome Viewer::ChooseFirstPicture(const FaceRequest& first) {
  FaceRequest request = first;
  cube_mode_ = first.cube;
  std::string folder;
  for (;;) {
    if (request.files.empty()) request.files = {ports_.dialogs.ChooseFile(folder)};
    state_.TextureFileName = request.files[0];
    if (request.files[0].empty()) return LoadOutcome::Cancelled;
    try {
      first_ = LoadFaces(ports_.files, request, kOpenRules);
      source_ = request;
      state_.TextureData = std::move(first_.images[0].texels);
      state_.TextureChannels = static_cast<std::uint8_t>(first_.images[0].channels);
      state_.TextureWidth = static_cast<float>(first_.images[0].width);
      state_.TextureHeight = static_cast<float>(first_.images[0].height);
      state_.TextureFileName = first_.set.file;
      return LoadOutcome::Loaded;
    } catch (const FileError& error) {
      ports_.dialogs.ReportLoadError(error);
      // Where the file that failed is, so that its neighbours are at hand; a
      // bare name's folder is the working one, where the dialog starts anyway.
      if (error.file().find('/') != std::string::npos) folder = FolderOf(error.file());
    }
    request.files.clear();
    request.layout.clear();
  }
}

void Viewer::FirstPictureShown() {
  faces_ = first_.set;
  if (first_.images.size() > 1) {
    // The scene set-up showed the +X face alone; now all six go up.
    first_.images[0].texels = std::move(state_.TextureData);
    if (const auto refused = ports_.renderer.Upload(first_.images, faces_.slots, faces_.mapping)) {
      ports_.overlay.ShowMessage(CouldNotOpenLine(FileError(faces_.file, *refused)));
    }
  }
  // The GL holds its own copy now.
  std::vector<std::uint8_t>().swap(state_.TextureData);
  const std::string note = std::move(first_.note);
  first_ = LoadedFaces();
  ports_.watch.Watch(faces_.files);
  if (!note.empty()) ports_.overlay.ShowMessage(note);
}

// Reads what the request names with the start-up's code and puts it on the
// faces; the orientation, scale and spin stay as they are. On success it is
// what the cube shows: its name and size are in the record, the message line
// is cleared (or says why a cube map went on six faces), its files are
// watched and a frame shows it. On failure nothing changes and the reason
// comes back.
std::optional<FileError> Viewer::ShowFaces(const FaceRequest& request, const LoadRules& rules) {
  const std::string& first = request.files.at(0);
  if (state_.QuitRequested || state_.hRC == nullptr) {
    return FileError(first, "the window is closing");
  }
  LoadedFaces loaded;
  try {
    loaded = LoadFaces(ports_.files, request, rules);
  } catch (const FileError& error) {
    return error;
  }
  if (auto refused = ports_.renderer.Upload(loaded.images, loaded.set.slots, loaded.set.mapping)) {
    return FileError(first, *refused);
  }
  PutOnCube(std::move(loaded), request);
  return std::nullopt;  // the decoded copies go here: the GL has its own
}

void Viewer::PutOnCube(LoadedFaces loaded, const FaceRequest& request) {
  faces_ = std::move(loaded.set);
  source_ = request;
  state_.TextureFileName = faces_.file;
  state_.TextureWidth = static_cast<float>(faces_.width);
  state_.TextureHeight = static_cast<float>(faces_.height);
  if (loaded.note.empty()) {
    ports_.overlay.ClearMessage();
  } else {
    ports_.overlay.ShowMessage(loaded.note);
  }
  ports_.watch.Watch(faces_.files);
  RefreshHelp();
  ports_.window.DrawFrame();
}

void Viewer::OpenFile(const std::string& path) {
  if (const auto error = ShowFaces({{path}, cube_mode_, ""}, kOpenRules)) {
    ports_.overlay.ShowMessage(CouldNotOpenLine(*error));
  }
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
  // A copy: a successful reload replaces the source it was given.
  const FaceRequest source = source_;
  if (const auto error = ShowFaces(source, kOpenRules)) {
    ports_.overlay.ShowMessage(CouldNotOpenLine(*error));
  }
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
    auto error = ShowFaces({{path}, cube_mode_, ""}, kStepRules);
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

// C: the file on the cube between one picture on six faces and a cube map.
// A picture that is no cube map stays as it is, and the line says why.
void Viewer::ToggleCubeMap() {
  const bool to_cube = faces_.mapping != FaceMapping::CubeMap;
  // Six files given one by one come back as they were given.
  const FaceRequest given = source_;
  FaceRequest request{{faces_.file}, to_cube, ""};
  if (to_cube && six_files_.files.size() == 6 && six_files_.files[0] == faces_.file) {
    request = six_files_;
  }
  if (const auto error = ShowFaces(request, {true, false})) {
    ports_.overlay.ShowMessage(CouldNotOpenLine(*error));
    return;
  }
  if (given.files.size() == 6) six_files_ = given;
  cube_mode_ = to_cube;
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
