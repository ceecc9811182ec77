#pragma once

#include <FL/Fl_Native_File_Chooser.H>

#include <memory>
#include <string>


namespace texcube {

// The file-open dialog: FLTK's native chooser (GTK's when it is available,
// FLTK's own otherwise), titled "Open Bitmap", with the three filters for
// bitmaps, QVX textures and all files. Modal: Choose() returns when the user
// has picked a file or cancelled; closing the main window meanwhile counts as
// a cancel.
class NativeFileChooser final {
 public:
  // The dialog starts in directory; an empty one means the current working
  // directory.
  explicit NativeFileChooser(const std::string& directory = "");
  // The chosen path, or "" when the user cancelled.
  std::string Choose();
  // The next Choose() opens in folder.
  void StartIn(const std::string& folder);

 private:
  // Built on the first Choose(): its constructor loads GTK and FLTK's
  // preferences (about 10 ms), wasted when the picture came on the command
  // line and loads at once.
  Fl_Native_File_Chooser& Dialog();

  std::string directory_;
  std::unique_ptr<Fl_Native_File_Chooser> cdlgFileOpen;
};

}  // namespace texcube
