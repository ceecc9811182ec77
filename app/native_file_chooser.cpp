#include "app/native_file_chooser.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace texcube {
namespace {

// The filter pairs "description|pattern" in FLTK's form: a tab between
// description and pattern, a newline between filters, {a,b} for a choice.
// Under "All Files (*.*)" the pattern is "*": "*.*" would hide names without
// a dot, which the description does not mean. FLTK matches patterns without
// regard to case, so X.BMP shows under the first filter.
constexpr const char* kFilters =
    "Bitmaps (*.bmp;*.rle)\t*.{bmp,rle}\n"
    "Tavrin OpenGL Texture (*.qvx)\t*.qvx\n"
    "All Files (*.*)\t*";

std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

NativeFileChooser::NativeFileChooser(const std::string& directory)
    : cdlgFileOpen(Fl_Native_File_Chooser::BROWSE_FILE) {
  cdlgFileOpen.title("Open Bitmap");
  cdlgFileOpen.filter(kFilters);
  const std::string start = directory.empty() ? WorkingDirectory() : directory;
  if (!start.empty()) cdlgFileOpen.directory(start.c_str());
}

std::string NativeFileChooser::Choose() {
  switch (cdlgFileOpen.show()) {
    case 0:
      return cdlgFileOpen.filename() ? cdlgFileOpen.filename() : "";
    case -1:
      // The dialog itself could not be shown; there is nothing to choose
      // from, so it counts as a cancel, but not a silent one.
      std::fprintf(stderr, "texcube: the file dialog failed: %s\n",
                   cdlgFileOpen.errmsg() ? cdlgFileOpen.errmsg() : "unknown error");
      return "";
    default:
      return "";
  }
}

}  // namespace texcube
