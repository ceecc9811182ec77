/*
 * Runs picture requests one at a time on a worker thread, keeping just the newest. Request puts a
 * job in waiting_ and stops the running one; Work moves it to running_, loads it without the lock,
 * then parks it in done_ and calls ready_, after which Take hands the result out. The mutex guards
 * the three job slots, closing_ and a job's file, while stop and percent are atomics, so a decode
 * can use them without locking.
 */
#include "app/loading/load_pool.h"

#include <new>
#include <utility>

#include "texture/decode_watch.h"

namespace texcube {

struct LoadPool::Job {
  int id = 0;
  FaceRequest request;
  LoadRules rules;
  std::chrono::steady_clock::time_point begun;
  std::atomic<bool> stop{false};
  std::atomic<int> percent{0};
  std::string file;  // under the mutex: the file being read now
  LoadResult result;
};

// The files as a request reads them: a prefetched picture when there is
// one, else decoded here.
class LoadPool::JobSource final : public PictureSource {
 public:
  JobSource(LoadPool& pool, Job& job) : pool_(pool), job_(job) {}

  TextureImage Read(const std::string& path) override {
    {
      const std::lock_guard<std::mutex> lock(pool_.mutex_);
      job_.file = path;
      job_.percent = 0;
    }
    // Called without the mutex, since this may wait for a prefetch while Progress and Request need
    // the lock.
    if (auto image = pool_.prefetched_.Take(path, job_.stop, job_.percent)) return std::move(*image);
    // Take also gives nothing when stopped while waiting; without this check a read would begin
    // for a dropped request.
    if (job_.stop) throw DecodeStopped();
    return pool_.files_.Read(path);
  }
  std::vector<std::string> FolderPictures(const std::string& folder) override {
    return pool_.files_.FolderPictures(folder);
  }

 private:
  LoadPool& pool_;
  Job& job_;
};

LoadPool::LoadPool(PictureSource& files, PrefetchedPictures::Stamper stamp, Ready ready)
    : files_(files), prefetched_(files, std::move(stamp)), ready_(std::move(ready)) {
  worker_ = std::thread([this] { Work(); });
}

LoadPool::~LoadPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    if (running_) running_->stop = true;
  }
  changed_.notify_all();
  worker_.join();
}

void LoadPool::Request(int id, const FaceRequest& request, const LoadRules& rules) {
  auto job = std::make_shared<Job>();
  job->id = id;
  job->request = request;
  job->rules = rules;
  job->begun = std::chrono::steady_clock::now();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (running_) running_->stop = true;
    waiting_ = std::move(job);
    // A finished result not yet taken is dropped, so after request 2 a Take(1) finds nothing.
    done_.reset();
  }
  changed_.notify_all();
}

std::optional<LoadResult> LoadPool::Take(int id) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!done_ || done_->id != id) return std::nullopt;
  LoadResult result = std::move(done_->result);
  done_.reset();
  return result;
}

LoadProgress LoadPool::Progress(int id) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (const Job* job : {waiting_.get(), running_.get()}) {
    if (job == nullptr || job->id != id) continue;
    // Counted from Request, so time spent waiting for the job before it is included.
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - job->begun;
    return {job->file, job->percent.load(), seconds.count()};
  }
  return {};
}

void LoadPool::Prefetch(const std::vector<std::string>& paths) { prefetched_.Want(paths); }

void LoadPool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || waiting_ != nullptr; });
    if (closing_) return;
    running_ = std::move(waiting_);
    const std::shared_ptr<Job> job = running_;
    lock.unlock();
    Run(*job);
    lock.lock();
    running_.reset();
    // Request sets stop under this same mutex, so a replaced job can't reach done_ after it was
    // cleared.
    if (job->stop || closing_) continue;
    done_ = job;
    lock.unlock();
    // Called unlocked, so the callback may call Take or Request without deadlock.
    ready_(job->id);
    lock.lock();
  }
}

// A stopped job leaves stop set and its result empty.
void LoadPool::Run(Job& job) {
  const WatchedDecodes watched({&job.stop, &job.percent, 0});
  JobSource source(*this, job);
  try {
    job.result.faces = LoadFaces(source, job.request, job.rules);
  } catch (const DecodeStopped&) {
    // Makes Work drop the job instead of publishing an empty result.
    job.stop = true;
  } catch (const FileError& error) {
    job.result.error = error;
  } catch (const std::bad_alloc&) {
    // Cutting a cube map's faces out of a picture needs memory too.
    job.result.error = FileError(job.request.files.at(0), "there is not enough memory to load it");
  }
}

}  // namespace texcube
