#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/loading/prefetched_pictures.h"
#include "core/picture_loader.h"

namespace texcube {

// The Viewer's loader without the toolkit: one thread reads the newest
// request, through the prefetched pictures, while PrefetchedPictures reads
// ahead on threads of its own. A newer request stops the one under way
// within a few rows. ready is called on the request's thread once its
// result can be taken; everything else is called on the frame thread.
class LoadPool final : public PictureLoader {
 public:
  using Ready = std::function<void(int id)>;
  LoadPool(PictureSource& files, PrefetchedPictures::Stamper stamp, Ready ready);
  // Stops every decode under way and waits for the threads.
  ~LoadPool() override;
  LoadPool(const LoadPool&) = delete;
  LoadPool& operator=(const LoadPool&) = delete;

  void Request(int id, const FaceRequest& request, const LoadRules& rules) override;
  std::optional<LoadResult> Take(int id) override;
  LoadProgress Progress(int id) const override;
  void Prefetch(const std::vector<std::string>& paths) override;

 private:
  struct Job;
  class JobSource;
  void Work();
  void Run(Job& job);

  PictureSource& files_;
  PrefetchedPictures prefetched_;
  Ready ready_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::shared_ptr<Job> waiting_;  // the newest request, not begun
  std::shared_ptr<Job> running_;
  std::shared_ptr<Job> done_;     // finished, not yet taken
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace texcube
