#include "app/loading/thread_loader.h"

#include <FL/Fl.H>

namespace texcube {
namespace {

constexpr double kProgressSeconds = 0.1;

}  // namespace

// Fl::lock once, on the frame thread, before any Fl::awake: FLTK 1.3 opens
// the pipe that wakes its loop only then. The frame thread holds the lock
// from here on; Fl::wait lets go of it while it sleeps, and no worker takes
// it, as none touches FLTK but through Fl::awake.
ThreadLoader::ThreadLoader(PictureSource& files, CommandSink& commands)
    : commands_(commands),
      pool_(files, StampOf, [this](int) { Fl::awake(Awoken, this); }) {
  Fl::lock();
}

ThreadLoader::~ThreadLoader() { Fl::remove_timeout(Tick, this); }

void ThreadLoader::Request(int id, const FaceRequest& request, const LoadRules& rules) {
  latest_ = id;
  pool_.Request(id, request, rules);
  Fl::remove_timeout(Tick, this);
  Fl::add_timeout(kProgressSeconds, Tick, this);
}

std::optional<LoadResult> ThreadLoader::Take(int id) {
  std::optional<LoadResult> result = pool_.Take(id);
  if (result && id == latest_) Fl::remove_timeout(Tick, this);
  return result;
}

// The result may be one a newer request has replaced since: the Viewer
// takes the newest alone.
void ThreadLoader::Awoken(void* loader) {
  auto* self = static_cast<ThreadLoader*>(loader);
  self->commands_.Apply({Action::PictureReady, self->latest_});
}

void ThreadLoader::Tick(void* loader) {
  auto* self = static_cast<ThreadLoader*>(loader);
  Fl::repeat_timeout(kProgressSeconds, Tick, self);
  self->commands_.Apply({Action::PictureProgress, self->latest_});
}

}  // namespace texcube
