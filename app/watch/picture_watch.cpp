#include "app/watch/picture_watch.h"

#include <FL/Fl.H>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/folder_listing.h"
#include "program/app_title.h"

namespace texcube {
namespace {

namespace fs = std::filesystem;

constexpr double kQuietSeconds = 0.25;
// What a rewrite of the file looks like in its folder: written and closed,
// created anew, or another file renamed over it. Modifications only restart
// the quiet period. In the folder above, a folder created or renamed into
// place. Every watch asks for all of them: inotify keeps one mask for a
// folder, and a folder above one picture may hold another.
constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_MODIFY;

void SayCannotWatch(const std::string& what) {
  std::fprintf(stderr, "%s: cannot watch \"%s\" for changes: %s\n", kAppTitle, what.c_str(),
               std::strerror(errno));
}

// Where a symbolic link at path ends, or "" when it is no link.
std::string LinkTarget(const std::string& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return "";
  const fs::path target = fs::canonical(path, error);
  return error ? "" : target.string();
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
    FolderFor(folders, path).files.push_back({NameOf(path), path});
    const std::string target = LinkTarget(path);
    if (!target.empty()) FolderFor(folders, target).files.push_back({NameOf(target), path});
  }
  DropUnusedWatches(folders);
  folders_ = std::move(folders);
}

bool PictureWatch::OpenQueue() {
  if (fd_ >= 0) return true;
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return false;
  Fl::add_fd(fd_, FL_READ, Readable, this);
  return true;
}

PictureWatch::Folder& PictureWatch::FolderFor(std::vector<Folder>& folders, const std::string& path) {
  const std::string folder = FolderOf(path);
  const auto same = [&](const Folder& f) { return f.path == folder; };
  const auto it = std::find_if(folders.begin(), folders.end(), same);
  if (it != folders.end()) return *it;
  const auto before = std::find_if(folders_.begin(), folders_.end(), same);
  folders.push_back({folder, "", -1, -1, {}});
  WatchFolder(folders.back());
  // Said once, not again on every reload.
  const bool said = before != folders_.end() && before->watch < 0;
  if (folders.back().watch < 0 && !said) SayCannotWatch(folder);
  return folders.back();
}

// Watched afresh on every call: a folder made again since is another one to
// inotify, and for the same folder inotify hands back the same watch.
void PictureWatch::WatchFolder(Folder& folder) {
  fs::path absolute = fs::path(AbsolutePath(folder.path));
  if (absolute.filename().empty()) absolute = absolute.parent_path();  // "/pics/" from "."
  folder.name = absolute.filename().string();
  folder.watch = inotify_add_watch(fd_, folder.path.c_str(), kEvents);
  folder.parent_watch = inotify_add_watch(fd_, absolute.parent_path().c_str(), kEvents);
}

// Two folders may share a watch (one above the other): only watches no kept
// folder uses go.
void PictureWatch::DropUnusedWatches(const std::vector<Folder>& kept) {
  const auto used = [&](int watch) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const Folder& f) { return f.watch == watch || f.parent_watch == watch; });
  };
  for (const Folder& gone : folders_) {
    for (const int watch : {gone.watch, gone.parent_watch}) {
      if (watch >= 0 && !used(watch)) inotify_rm_watch(fd_, watch);
    }
  }
}

// The folder has come back: watched again, and since its file may have been
// written before the watch was there, a file already in it counts as changed.
bool PictureWatch::Reappeared(Folder& folder) {
  folder.watch = inotify_add_watch(fd_, folder.path.c_str(), kEvents);
  if (folder.watch < 0) return false;
  for (const WatchedFile& file : folder.files) {
    if (::access((folder.path + "/" + file.name).c_str(), F_OK) == 0) {
      changed_ = file.reported;
      return true;
    }
  }
  return false;
}

bool PictureWatch::Concerns(int watch, std::uint32_t mask, const char* name) {
  for (Folder& folder : folders_) {
    // The kernel has dropped the watch: the folder went.
    if ((mask & IN_IGNORED) != 0 && watch == folder.watch) folder.watch = -1;
    if ((mask & IN_IGNORED) != 0 && watch == folder.parent_watch) folder.parent_watch = -1;
    if (name[0] == '\0') continue;
    if (watch == folder.watch) {
      for (const WatchedFile& file : folder.files) {
        if (file.name != name) continue;
        changed_ = file.reported;
        return true;
      }
    }
    if (watch == folder.parent_watch && (mask & IN_ISDIR) != 0 && folder.name == name &&
        Reappeared(folder)) {
      return true;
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
      const char* name = event->len > 0 ? event->name : "";
      if ((event->mask & IN_Q_OVERFLOW) != 0 || Concerns(event->wd, event->mask, name)) ours = true;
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
