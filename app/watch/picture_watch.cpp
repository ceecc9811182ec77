#include "app/watch/picture_watch.h"

#include <FL/Fl.H>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "files/folder_listing.h"
#include "program/app_title.h"

namespace texcube {
namespace {

constexpr double kQuietSeconds = 0.25;
// What a rewrite of the file looks like in its folder: written and closed,
// created anew, or another file renamed over it. Modifications only restart
// the quiet period.
constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_MODIFY;

void SayCannotWatch(const std::string& what) {
  std::fprintf(stderr, "%s: cannot watch \"%s\" for changes: %s\n", kAppTitle, what.c_str(),
               std::strerror(errno));
}

// Whether the file at path is called name, without building a string.
bool NameIs(const std::string& path, const char* name) {
  const std::size_t length = std::strlen(name);
  if (path.size() < length || path.compare(path.size() - length, length, name) != 0) return false;
  return path.size() == length || path[path.size() - length - 1] == '/';
}

}  // namespace

PictureWatch::PictureWatch(CommandSink& commands) : commands_(commands) {}

PictureWatch::~PictureWatch() {
  Fl::remove_timeout(Settled, this);
  if (fd_ < 0) return;
  Fl::remove_fd(fd_);
  ::close(fd_);
}

void PictureWatch::Watch(const std::vector<std::string>& paths) {
  if (!OpenQueue()) {
    if (!paths.empty()) SayCannotWatch(paths.front());
    return;
  }
  std::vector<Folder> folders;
  for (const std::string& path : paths) {
    const std::string folder = FolderOf(path);
    auto same = [&](const Folder& f) { return f.path == folder; };
    auto it = std::find_if(folders.begin(), folders.end(), same);
    if (it == folders.end()) {
      // A folder watched already keeps its watch.
      auto kept = std::find_if(folders_.begin(), folders_.end(), same);
      folders.push_back(kept != folders_.end() ? std::move(*kept) : WatchFolder(folder));
      if (kept != folders_.end()) folders_.erase(kept);
      folders.back().files.clear();
      it = folders.end() - 1;
    }
    it->files.push_back(path);
  }
  for (const Folder& gone : folders_) {
    if (gone.watch >= 0) inotify_rm_watch(fd_, gone.watch);
  }
  folders_ = std::move(folders);
}

bool PictureWatch::OpenQueue() {
  if (fd_ >= 0) return true;
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return false;
  Fl::add_fd(fd_, FL_READ, Readable, this);
  return true;
}

PictureWatch::Folder PictureWatch::WatchFolder(const std::string& folder) {
  Folder watched{folder, inotify_add_watch(fd_, folder.c_str(), kEvents), {}};
  if (watched.watch < 0) SayCannotWatch(folder);
  return watched;
}

bool PictureWatch::Concerns(int watch, const char* name) {
  for (const Folder& folder : folders_) {
    if (folder.watch != watch) continue;
    for (const std::string& file : folder.files) {
      if (NameIs(file, name)) {
        changed_ = file;
        return true;
      }
    }
  }
  return false;
}

// True when an event of the queue concerns a watched file; an overflowed
// queue may have lost one, so it counts too.
bool PictureWatch::ReadEvents() {
  bool ours = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) return ours;  // EAGAIN: drained
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_Q_OVERFLOW) != 0 ||
          (event->len > 0 && Concerns(event->wd, event->name))) {
        ours = true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

void PictureWatch::Readable(int, void* self) {
  auto* watch = static_cast<PictureWatch*>(self);
  if (!watch->ReadEvents()) return;
  Fl::remove_timeout(Settled, watch);
  Fl::add_timeout(kQuietSeconds, Settled, watch);
}

void PictureWatch::Settled(void* self) {
  auto* watch = static_cast<PictureWatch*>(self);
  watch->commands_.Apply({Action::FileChanged, watch->changed_});
}

}  // namespace texcube
