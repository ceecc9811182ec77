#pragma once

#include <FL/Fl_Native_File_Chooser.H>

#include <string>

#include "texture/load_texture.h"

namespace texcube {

// The file-open dialog: FLTK's native chooser (GTK's when it is available,
// FLTK's own otherwise), titled "Open Bitmap", with the three filters for
// bitmaps, QVX textures and all files. Modal: Choose() returns when the user
// has picked a file or cancelled.
class NativeFileChooser final : public FileChooser {
 public:
  // The dialog starts in directory; an empty one means the current working
  // directory.
  explicit NativeFileChooser(const std::string& directory = "");
  std::string Choose() override;

 private:
  Fl_Native_File_Chooser cdlgFileOpen;
};

}  // namespace texcube
