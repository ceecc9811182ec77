#pragma once

#include <string>
#include <vector>

#include "core/command_sink.h"
#include "core/file_watch.h"

namespace texcube {

// Watches the files on the cube for rewrites, through inotify on their
// folders: editors that write a new file and rename it over the old one
// replace the folder entry, which a watch on the file itself would miss.
// Once a file has had no change for a short quiet period (a writer may take
// several writes), Action::FileChanged goes to the viewer from the event
// loop. A folder that cannot be watched is said on stderr and leaves
// reloading to F5.
class PictureWatch final : public FileWatch {
 public:
  explicit PictureWatch(CommandSink& commands);
  ~PictureWatch() override;
  PictureWatch(const PictureWatch&) = delete;
  PictureWatch& operator=(const PictureWatch&) = delete;

  void Watch(const std::vector<std::string>& paths) override;

 private:
  struct Folder {
    std::string path;
    int watch = -1;
    std::vector<std::string> files;  // the watched files in it, as given
  };

  static void Readable(int fd, void* self);
  static void Settled(void* self);
  bool OpenQueue();
  Folder WatchFolder(const std::string& folder);
  bool ReadEvents();
  bool Concerns(int watch, const char* name);

  CommandSink& commands_;
  int fd_ = -1;
  std::vector<Folder> folders_;
  std::string changed_;  // the watched file the latest event was about
};

}  // namespace texcube
