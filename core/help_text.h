#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace texcube {

// One line of the help panel: a heading, or an indented key or gesture with
// what it does (the picture's line has no action column).
struct HelpRow {
  bool heading;
  std::string what;
  std::string action;
};

// The keys (from the key table), the mouse gestures, then the picture's name
// and size: on one row when they fit in the panel's width of
// kHelpPictureColumns characters, else the name over as many rows as it
// takes and the size on the last. Characters the panel's font lacks are
// shown escaped (see ShownInLatin1).
std::vector<HelpRow> HelpText(const std::string& picture_path, int picture_width,
                              int picture_height);

// As wide as the widest key row.
constexpr std::size_t kHelpPictureColumns = 44;

// Where the panel puts each word of a phrase that starts at x: every space
// moves on by space pixels, runs of them too (a file name may hold two), and
// every word by its width as measured.
struct PlacedWord {
  std::string text;
  int x;
};
std::vector<PlacedWord> PlaceWords(const std::string& phrase, int x, int space,
                                   const std::function<int(const std::string&)>& measure);

}  // namespace texcube
