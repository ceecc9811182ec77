#include "app/loading/prefetched_pictures.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>

#include "files/file_error.h"
#include "texture/decode_watch.h"

namespace texcube {
namespace {

// How often a request waiting for a prefetch looks at its stop flag and
// copies its progress.
constexpr std::chrono::milliseconds kWaitPoll{20};

}  // namespace

struct PrefetchedPictures::Entry {
  enum class State { Queued, Decoding, Done };
  std::string path;
  State state = State::Queued;  // the rest under the mutex, but for the atomics
  std::atomic<bool> stop{false};
  std::atomic<int> percent{0};
  FileStamp stamp;
  std::optional<TextureImage> image;
  std::exception_ptr error;  // the file's own failure, thrown again when taken
};

PrefetchedPictures::PrefetchedPictures(PictureSource& files, Stamper stamp)
    : files_(files), stamp_(std::move(stamp)) {
  for (std::size_t i = 0; i < kMostPrefetched; ++i) workers_.emplace_back([this] { Work(); });
}

PrefetchedPictures::~PrefetchedPictures() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    for (const auto& entry : entries_) entry->stop = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void PrefetchedPictures::Want(std::vector<std::string> paths) {
  if (paths.size() > kMostPrefetched) paths.resize(kMostPrefetched);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<Entry>> kept;
    for (const auto& entry : entries_) {
      if (std::find(paths.begin(), paths.end(), entry->path) != paths.end()) {
        kept.push_back(entry);
      } else {
        entry->stop = true;  // its worker drops it when the decode ends
      }
    }
    for (const std::string& path : paths) {
      const auto same = [&](const auto& entry) { return entry->path == path; };
      if (std::any_of(kept.begin(), kept.end(), same)) continue;
      kept.push_back(std::make_shared<Entry>());
      kept.back()->path = path;
    }
    entries_ = std::move(kept);
  }
  changed_.notify_all();
}

void PrefetchedPictures::Work() {
  while (const std::shared_ptr<Entry> entry = NextQueued()) Decode(*entry);
}

std::shared_ptr<PrefetchedPictures::Entry> PrefetchedPictures::NextQueued() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (closing_) return nullptr;
    for (const auto& entry : entries_) {
      if (entry->state != Entry::State::Queued) continue;
      entry->state = Entry::State::Decoding;
      return entry;
    }
    changed_.wait(lock);
  }
}

void PrefetchedPictures::Decode(Entry& entry) {
  // Stamped before the read: a rewrite while it runs shows as a change.
  const FileStamp stamp = stamp_(entry.path);
  std::optional<TextureImage> image;
  std::exception_ptr error;
  {
    const WatchedDecodes watched({&entry.stop, &entry.percent, kMostPrefetchedBytes});
    try {
      image = files_.Read(entry.path);
    } catch (const DecodeStopped&) {
      // Stopped, or over the budget: a request for it reads it itself.
    } catch (const FileError&) {
      error = std::current_exception();
    } catch (const std::bad_alloc&) {
      // Left to the request, which reports it.
    }
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    entry.stamp = stamp;
    entry.image = std::move(image);
    entry.error = error;
    entry.state = Entry::State::Done;
  }
  changed_.notify_all();
}

std::optional<TextureImage> PrefetchedPictures::Take(const std::string& path,
                                                     const std::atomic<bool>& stop,
                                                     std::atomic<int>& percent) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto same = [&](const auto& entry) { return entry->path == path; };
  auto found = std::find_if(entries_.begin(), entries_.end(), same);
  if (found == entries_.end() || (*found)->state != Entry::State::Done) {
    StopAllBut(path);
    found = std::find_if(entries_.begin(), entries_.end(), same);
  }
  if (found == entries_.end()) return std::nullopt;
  const std::shared_ptr<Entry> entry = *found;
  // Not begun: the request decodes it, and it is not decoded twice.
  if (entry->state == Entry::State::Queued) {
    entries_.erase(found);
    return std::nullopt;
  }
  while (entry->state != Entry::State::Done) {
    if (stop) return std::nullopt;
    percent = entry->percent.load();
    changed_.wait_for(lock, kWaitPoll);
  }
  entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
  lock.unlock();
  return Handed(*entry, path);
}

// A request that must wait for its picture, or decode it, has the cores to
// itself: the other decodes under way or queued stop and go (the pictures
// shown next will want their own neighbours); finished ones stay.
void PrefetchedPictures::StopAllBut(const std::string& path) {
  const auto unfinished_other = [&](const std::shared_ptr<Entry>& entry) {
    if (entry->path == path || entry->state == Entry::State::Done) return false;
    entry->stop = true;  // its worker drops it when the decode ends
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), unfinished_other),
                 entries_.end());
}

std::optional<TextureImage> PrefetchedPictures::Handed(Entry& entry, const std::string& path) {
  if (stamp_(path) != entry.stamp) return std::nullopt;
  if (entry.error) std::rethrow_exception(entry.error);
  return std::move(entry.image);
}

}  // namespace texcube
