#include "app/dialogs/native_file_chooser.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "app/startup/deferred_input_method.h"

namespace texcube {
namespace {

// The three filters, each a description, a tab and an FLTK pattern ({a,b}
// for a choice). FLTK labels a filter "description(pattern)" itself and
// later finds the pattern again by the first "(" of that label (in the GTK
// chooser; its own chooser takes the first "(" to the last ")"), so a
// description must not hold a parenthesis: "Bitmaps (*.bmp;*.rle)" leaves
// the pattern "*.bmp;*.rle" and an empty file list. The descriptions are the
// words before the parentheses; FLTK adds the patterns. Under "All Files"
// the pattern is "*": "*.*" would hide names without a dot. FLTK matches
// patterns without regard to case, so X.BMP shows under the first filter.
constexpr const char* kFilters =
    "Bitmaps\t*.{bmp,rle}\n"
    "Tavrin OpenGL Texture\t*.qvx\n"
    "All Files\t*";

std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

NativeFileChooser::NativeFileChooser(const std::string& directory) : directory_(directory) {}

Fl_Native_File_Chooser& NativeFileChooser::Dialog() {
  if (!cdlgFileOpen) {
    // Its name field is the one place that takes text.
    GiveBackInputMethod();
    cdlgFileOpen = std::make_unique<Fl_Native_File_Chooser>(Fl_Native_File_Chooser::BROWSE_FILE);
    cdlgFileOpen->title("Open Bitmap");
    cdlgFileOpen->filter(kFilters);
    const std::string start = directory_.empty() ? WorkingDirectory() : directory_;
    if (!start.empty()) cdlgFileOpen->directory(start.c_str());
  }
  return *cdlgFileOpen;
}

std::string NativeFileChooser::Choose() {
  Fl_Native_File_Chooser& dialog = Dialog();
  switch (dialog.show()) {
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
