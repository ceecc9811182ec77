#pragma once

namespace texcube {

class MainWindow;

// A file dropped on the window from a file manager: takes the drag (FLTK's
// FL_DND_* events), then opens the first local file of the text/uri-list
// that arrives with FL_PASTE. The file is opened from the event loop after
// the drop has been answered, so the source is not kept waiting while it
// decodes. Returns 1 for the events it takes.
int HandleDropEvent(int fl_event, MainWindow& w);

}  // namespace texcube
