#include "app/dialogs/native_file_chooser.h"

#include <unistd.h>

#include <FL/Fl_File_Chooser.H>

#include <cstdio>

#include "app/dialogs/gtk_loop_timer.h"
#include "app/dialogs/owner_close_watch.h"
#include "app/display/display_loss.h"
#include "app/display/deferred_input_method.h"
#include "files/folder_listing.h"

namespace texcube {
namespace {

// The three filters. FLTK writes each as "description(pattern)" and later
// finds the pattern again by the first "(" of that text, so a description
// holds no parenthesis; the space at its end makes "Bitmaps (*.{bmp,rle})".
// FLTK matches patterns without regard to case, so X.BMP shows under the
// first filter. Both of FLTK's choosers add a catch-all filter of their own
// (GTK's after ours, FLTK's unless one of ours is "*"), so ours ends at the
// second and the third is FLTK's, under our label; it matches "*", as "*.*"
// would hide names without a dot.
constexpr const char* kFilters =
    "Bitmaps \t*.{bmp,rle}\n"
    "Tavrin OpenGL Texture \t*.qvx";
constexpr const char* kAllFilesLabel = "All Files (*)";

}  // namespace

NativeFileChooser::NativeFileChooser(const std::string& directory) : directory_(directory) {}

Fl_Native_File_Chooser& NativeFileChooser::Dialog() {
  if (!cdlgFileOpen) {
    // Its name field is the one place that takes text.
    GiveBackInputMethod();
    cdlgFileOpen = std::make_unique<Fl_Native_File_Chooser>(Fl_Native_File_Chooser::BROWSE_FILE);
    cdlgFileOpen->title("Open Bitmap");
    Fl_File_Chooser::all_files_label = kAllFilesLabel;
    cdlgFileOpen->filter(kFilters);
    const std::string start = directory_.empty() ? WorkingFolder() : directory_;
    if (!start.empty()) cdlgFileOpen->directory(start.c_str());
  }
  return *cdlgFileOpen;
}

void NativeFileChooser::StartIn(const std::string& folder) {
  // GTK's chooser takes only an absolute folder.
  directory_ = AbsolutePath(folder);
  if (cdlgFileOpen) cdlgFileOpen->directory(directory_.c_str());
}

std::string NativeFileChooser::Choose() {
  Fl_Native_File_Chooser& dialog = Dialog();
  const OwnerCloseWatch watch;
  // GTK puts its own X I/O error handler in when it opens its display, and
  // Xlib keeps one for the process: ours goes back in from GTK's loop.
  const GtkLoopTimer display_loss([](void*) { InstallDisplayLossReport(); }, nullptr);
  const int result = dialog.show();
  // The main window was closed meanwhile: whatever the dialog gives back,
  // there is no one left to show it to.
  if (watch.OwnerClosed()) return "";
  switch (result) {
    case 0:
      return dialog.filename() ? dialog.filename() : "";
    case -1:
      // The dialog itself could not be shown; there is nothing to choose
      // from, so it counts as a cancel, but not a silent one.
      std::fprintf(stderr, "texcube: the file dialog failed: %s\n",
                   dialog.errmsg() ? dialog.errmsg() : "unknown error");
      return "";
    default:
      return "";
  }
}

}  // namespace texcube
