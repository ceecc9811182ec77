#pragma once

#include <cstdint>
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
//
// A folder removed and made again (`rm -rf out && render`) loses its watch
// in the kernel; the folder above it is watched too, so the new folder is
// watched as soon as it appears, and every Watch call watches afresh. A file
// that is a symbolic link is watched at its target as well, so rewriting the
// target reloads it.
class PictureWatch final : public FileWatch {
 public:
  explicit PictureWatch(CommandSink& commands);
  ~PictureWatch() override;
  PictureWatch(const PictureWatch&) = delete;
  PictureWatch& operator=(const PictureWatch&) = delete;

  void Watch(const std::vector<std::string>& paths) override;

 private:
  struct WatchedFile {
    std::string name;      // in its folder
    std::string reported;  // the path Watch was given
  };
  struct Folder {
    std::string path;
    std::string name;  // its entry in the folder above
    int watch = -1;
    int parent_watch = -1;  // the folder above, to see this one made again
    std::vector<WatchedFile> files;
  };

  static void Readable(int fd, void* self);
  static void Settled(void* self);
  bool OpenQueue();
  Folder& FolderFor(std::vector<Folder>& folders, const std::string& path);
  void WatchFolder(Folder& folder);
  void DropUnusedWatches(const std::vector<Folder>& kept);
  bool ReadEvents();
  // name: the entry the event is about, "" for the folder itself.
  bool Concerns(int watch, std::uint32_t mask, const char* name);
  bool Reappeared(Folder& folder);

  CommandSink& commands_;
  int fd_ = -1;
  std::vector<Folder> folders_;
  std::string changed_;  // the watched file the latest event was about
};

}  // namespace texcube
