#include "app/watch/picture_watch.h"

#include <FL/Fl.H>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "program/app_title.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

constexpr double kQuietSeconds = 0.25;
// What a rewrite of the file looks like in its folder: written and closed,
// created anew, or another file renamed over it. Modifications only restart
// the quiet period.
constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_MODIFY;

struct Watch {
  int fd = -1;
  int folder_watch = -1;
  std::string folder;
  std::string name;
  void (*on_settled)(void*) = nullptr;
  void* data = nullptr;
};

Watch g_watch;

void Settled(void*) {
  if (g_watch.on_settled != nullptr) g_watch.on_settled(g_watch.data);
}

// True when an event of the queue concerns the watched file; an overflowed
// queue may have lost one, so it counts too.
bool ReadEvents() {
  bool ours = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(g_watch.fd, buffer, sizeof buffer);
    if (n <= 0) return ours;  // EAGAIN: drained
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_Q_OVERFLOW) != 0 ||
          (event->wd == g_watch.folder_watch && event->len > 0 &&
           g_watch.name == event->name)) {
        ours = true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

void Readable(int, void*) {
  if (!ReadEvents()) return;
  Fl::remove_timeout(Settled);
  Fl::add_timeout(kQuietSeconds, Settled);
}

bool OpenQueue() {
  if (g_watch.fd >= 0) return true;
  g_watch.fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (g_watch.fd < 0) return false;
  Fl::add_fd(g_watch.fd, FL_READ, Readable);
  return true;
}

}  // namespace

void WatchPicture(const std::string& path, void (*on_settled)(void*), void* data) {
  g_watch.on_settled = on_settled;
  g_watch.data = data;
  g_watch.name = NameOf(path);
  const std::string folder = FolderOf(path);
  if (g_watch.folder_watch >= 0 && folder == g_watch.folder) return;
  if (!OpenQueue()) {
    std::fprintf(stderr, "%s: cannot watch \"%s\" for changes: %s\n", kAppTitle, path.c_str(),
                 std::strerror(errno));
    return;
  }
  if (g_watch.folder_watch >= 0) inotify_rm_watch(g_watch.fd, g_watch.folder_watch);
  g_watch.folder = folder;
  g_watch.folder_watch = inotify_add_watch(g_watch.fd, folder.c_str(), kEvents);
  if (g_watch.folder_watch < 0) {
    std::fprintf(stderr, "%s: cannot watch \"%s\" for changes: %s\n", kAppTitle, folder.c_str(),
                 std::strerror(errno));
  }
}

}  // namespace texcube
