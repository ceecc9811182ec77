// What the Viewer does to change the pictures on the cube: the start-up
// choice, the dialog, drops, folder steps, reloads, and the screenshot. Past
// the start-up each change is read by the loader (see viewer_loading.cpp).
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

// The record holds 8-bit texels as decoded; GPU blocks and float values go
// up through the renderer once the scene is set up.
bool InRecord(const TextureImage& picture) { return !picture.blocks && !picture.is_hdr(); }

}  // namespace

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
      if (InRecord(first_.images[0])) state_.TextureData = std::move(first_.images[0].texels);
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
  const bool in_record = !state_.TextureData.empty();
  if (first_.images.size() > 1 || !in_record) {
    // The scene set-up showed the +X face alone, or nothing for a picture
    // the record cannot hold; now every picture goes up as it is.
    if (in_record) first_.images[0].texels = std::move(state_.TextureData);
    if (const auto refused = ports_.renderer.Upload(std::move(first_.images), faces_.slots,
                                                         faces_.mapping)) {
      ports_.overlay.ShowMessage(CouldNotOpenLine(FileError(faces_.file, *refused)));
    }
  }
  // The GL holds its own copy now.
  std::vector<std::uint8_t>().swap(state_.TextureData);
  const std::string note = std::move(first_.note);
  first_ = LoadedFaces();
  ports_.watch.Watch(faces_.files);
  if (!note.empty()) ports_.overlay.ShowMessage(note);
  PrefetchNeighbours();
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
  PictureChange change;
  change.request = {{path}, cube_mode_, ""};
  change.rules = kOpenRules;
  Begin(std::move(change));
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
  // A change under way replaces the faces anyway; a reload under way is
  // read again, as the file may have changed since it began.
  if (change_ && change_->kind != PictureChange::Kind::Reload) return;
  PictureChange change;
  change.kind = PictureChange::Kind::Reload;
  change.request = source_;
  change.rules = kOpenRules;
  Begin(std::move(change));
}

void Viewer::Step(StepDirection direction) {
  // A step while another is read goes on from the picture that one tries,
  // so that a held key moves through the folder instead of queueing.
  const bool stepping = change_ && change_->kind == PictureChange::Kind::Step;
  PictureChange change;
  change.kind = PictureChange::Kind::Step;
  change.rules = kStepRules;
  change.from = stepping ? change_->request.files[0] : CurrentPath();
  try {
    change.candidates = ports_.files.StepCandidates(change.from, direction);
  } catch (const FileError& error) {
    ports_.overlay.ShowMessage(FileErrorLine(error));
    return;
  }
  TryCandidate(std::move(change));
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
  PictureChange change;
  change.kind = PictureChange::Kind::CubeMap;
  change.request = std::move(request);
  change.rules = {true, false};
  change.to_cube = to_cube;
  change.given = given;
  Begin(std::move(change));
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
