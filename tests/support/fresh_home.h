#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace texcube::testing {

// An empty HOME for a program a test starts, with XDG_CONFIG_HOME,
// XDG_DATA_HOME and XDG_CACHE_HOME inside it, removed when the test ends.
// GTK and FLTK keep settings there (the chooser's mode, its recently-used
// list, FLTK's preferences): a run must neither see the tester's nor leave
// its own behind.
class FreshHome {
 public:
  FreshHome();

  const std::string& path() const { return dir_.path(); }
  // "NAME=value" entries for HOME and the three XDG directories.
  std::vector<std::string> Environment() const;
  // FLTK's preferences with the native chooser switched to FLTK's own.
  void UseFltkOwnChooser() const;

 private:
  TempDir dir_;
};

}  // namespace texcube::testing
