#pragma once

#include "app/loading/load_pool.h"
#include "core/command_sink.h"
#include "core/picture_loader.h"

namespace texcube {

// The Viewer's loader in the shell: the pool's threads decode, and only
// this, on the frame thread, speaks to FLTK. A worker wakes the event loop
// with Fl::awake alone; the loop then sends Action::PictureReady. While a
// request runs, a timer sends Action::PictureProgress every tenth of a
// second, and none runs otherwise, so an idle viewer still sleeps.
class ThreadLoader final : public PictureLoader {
 public:
  ThreadLoader(PictureSource& files, CommandSink& commands);
  ~ThreadLoader() override;
  ThreadLoader(const ThreadLoader&) = delete;
  ThreadLoader& operator=(const ThreadLoader&) = delete;

  void Request(int id, const FaceRequest& request, const LoadRules& rules) override;
  std::optional<LoadResult> Take(int id) override;
  LoadProgress Progress(int id) const override { return pool_.Progress(id); }
  void Prefetch(const std::vector<std::string>& paths) override { pool_.Prefetch(paths); }

 private:
  static void Awoken(void* loader);
  static void Tick(void* loader);

  CommandSink& commands_;
  int latest_ = 0;  // the frame thread's alone, like everything but pool_
  LoadPool pool_;
};

}  // namespace texcube
