#pragma once

#include <string>

namespace texcube {

// Watches the current picture's file for rewrites, through inotify on its
// folder: editors that write a new file and rename it over the old one
// replace the folder entry, which a watch on the file itself would miss.
// Once the file has had no change for a short quiet period (a writer may
// take several writes), on_settled(data) runs from the event loop. One file
// at a time: a new call moves the watch. A folder that cannot be watched is
// said on stderr and leaves reloading to F5.
void WatchPicture(const std::string& path, void (*on_settled)(void*), void* data);

}  // namespace texcube
