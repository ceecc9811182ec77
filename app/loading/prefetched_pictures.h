#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/loading/file_stamp.h"
#include "core/picture_source.h"

namespace texcube {

// The pictures a coming request is likely to read, decoded ahead on
// threads of their own: at most kMostPrefetched of them, none whose texels
// take over kMostPrefetchedBytes. A prefetched picture is handed over once,
// and only while its file is unchanged since its decode began.
class PrefetchedPictures {
 public:
  static constexpr std::size_t kMostPrefetched = 2;
  static constexpr std::uint64_t kMostPrefetchedBytes = std::uint64_t{256} << 20;
  using Stamper = std::function<FileStamp(const std::string& path)>;

  // files is read from every worker at once; it outlives this.
  PrefetchedPictures(PictureSource& files, Stamper stamp);
  // Stops the decodes under way and waits for their threads.
  ~PrefetchedPictures();
  PrefetchedPictures(const PrefetchedPictures&) = delete;
  PrefetchedPictures& operator=(const PrefetchedPictures&) = delete;

  // The pictures wanted from now on, replacing the last list: the others
  // go, their decodes stopped; the first kMostPrefetched are kept.
  void Want(std::vector<std::string> paths);

  // The prefetched picture at path, waiting while its decode runs, its
  // progress copied to percent meanwhile; a failure to read it is thrown as
  // it was. Nothing when none is prefetched, its file has changed, or stop
  // was set while waiting. Unless it is ready, the decodes of the other
  // pictures not finished yet stop: the caller is waiting.
  std::optional<TextureImage> Take(const std::string& path, const std::atomic<bool>& stop,
                                   std::atomic<int>& percent);

 private:
  struct Entry;
  void Work();
  std::shared_ptr<Entry> NextQueued();
  void Decode(Entry& entry);
  void StopAllBut(const std::string& path);  // under the mutex
  std::optional<TextureImage> Handed(Entry& entry, const std::string& path);

  PictureSource& files_;
  Stamper stamp_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<Entry>> entries_;
  bool closing_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace texcube
