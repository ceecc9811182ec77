// How a change of the pictures runs while the loader reads them off the
// frame thread: begun, replaced by a newer one (newest wins), and finished
// here, on the frame thread, when its result comes back.
#include <utility>

#include "core/viewer.h"
#include "core/viewer_messages.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

// A load quicker than this shows no progress: the line would only flicker.
constexpr double kProgressAfterSeconds = 0.3;

bool Closing(const ViewerState& state) { return state.QuitRequested || state.hRC == nullptr; }

}  // namespace

void Viewer::Begin(PictureChange change) {
  if (Closing(state_)) {
    if (change.kind != PictureChange::Kind::Step) {
      ports_.overlay.ShowMessage(
          CouldNotOpenLine(FileError(change.request.files.at(0), "the window is closing")));
    }
    return;
  }
  ++change_id_;
  ports_.loader.Request(change_id_, change.request, change.rules);
  change_ = std::move(change);
}

// On success the faces are what the cube shows: its name and size are in
// the record, the message line is cleared (or says why a cube map went on
// six faces), its files are watched and a frame shows it. On failure
// nothing changes and the line says why.
void Viewer::PictureReady(int id) {
  if (!change_ || id != change_id_) return;
  std::optional<LoadResult> result = ports_.loader.Take(id);
  if (!result) return;
  PictureChange change = std::move(*change_);
  change_.reset();
  if (Closing(state_)) return;
  const FaceSet& set = result->faces.set;
  if (!result->error) {
    if (auto refused =
            ports_.renderer.Upload(std::move(result->faces.images), set.slots, set.mapping)) {
      result->error = FileError(change.request.files.at(0), *refused);
    }
  }
  if (result->error) return Failed(std::move(change), *result->error);
  // The decoded copies the renderer left go after the frame that shows them:
  // freeing 48 MiB takes milliseconds.
  PutOnCube(std::move(result->faces), change.request);
  Succeeded(change);
}

void Viewer::Succeeded(const PictureChange& change) {
  if (change.kind == PictureChange::Kind::Step && change.last) {
    ports_.overlay.ShowMessage(SkippedLine(*change.last, change.skipped));
  }
  if (change.kind == PictureChange::Kind::CubeMap) {
    if (change.given.files.size() == 6) six_files_ = change.given;
    cube_mode_ = change.to_cube;
  }
  PrefetchNeighbours();
}

// A step goes on to its next candidate: each failure on stderr, the line
// over the cube keeps to the last.
void Viewer::Failed(PictureChange change, const FileError& error) {
  if (change.kind != PictureChange::Kind::Step) {
    ports_.overlay.ShowMessage(CouldNotOpenLine(error));
    return;
  }
  ports_.overlay.Note(CouldNotOpenLine(error).Text());
  change.last = error;
  ++change.skipped;
  ++change.tried;
  TryCandidate(std::move(change));
}

void Viewer::TryCandidate(PictureChange change) {
  if (change.tried == change.candidates.size()) {
    ports_.overlay.ShowMessage(
        NoOtherPictureLine(FolderOf(change.from), change.last ? &*change.last : nullptr));
    return;
  }
  change.request = {{change.candidates[change.tried]}, cube_mode_, ""};
  Begin(std::move(change));
}

void Viewer::ShowLoadProgress(int id) {
  if (!change_ || id != change_id_) return;
  const LoadProgress progress = ports_.loader.Progress(id);
  if (progress.file.empty() || progress.seconds < kProgressAfterSeconds) return;
  ports_.overlay.ShowProgress(
      {"loading ", NameOf(progress.file), "... " + std::to_string(progress.percent) + "%"});
}

// The pictures PageDown and PageUp would go to, read while this one shows.
// The folder is read once: the next picture is the first of the step's
// candidates, the previous one the last (the list wraps around).
void Viewer::PrefetchNeighbours() {
  std::vector<std::string> paths;
  try {
    const std::vector<std::string> candidates =
        ports_.files.StepCandidates(CurrentPath(), StepDirection::Next);
    if (!candidates.empty()) paths.push_back(candidates.front());
    if (candidates.size() > 1) paths.push_back(candidates.back());
  } catch (const FileError&) {
    // A folder that cannot be read is reported by the step that needs it.
  }
  ports_.loader.Prefetch(paths);
}

}  // namespace texcube
