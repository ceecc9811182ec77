#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/face_set.h"

namespace texcube {

// One line of the help panel: a heading, or an indented key or gesture with
// what it does (the picture's line has no action column).
struct HelpRow {
  bool heading;
  std::string what;
  std::string action;
};

// One line about what the cube shows: a file's name and, after a comma,
// what it holds (its size, or its layout and face size); or a line of its
// own when detail is empty.
struct PictureLine {
  std::string name;
  std::string detail;
};

// The keys (from the key table), the mouse gestures, then what the cube
// shows: each line on one row when it fits in the panel's width of
// kHelpPictureColumns characters, else the name over as many rows as it
// takes and the detail on the last. Characters the panel's font lacks are
// shown escaped (see ShownInLatin1).
// Then, under "Display", how the pictures are shown (DisplayLines).
std::vector<HelpRow> HelpText(const std::vector<PictureLine>& picture_lines,
                              const std::vector<std::string>& display_lines = {});

// What the cube shows, by file name (not folder): "cat.png, 640 x 480"; for
// a cube map cut from one picture its layout and face size; for six files
// the face size, then each face's file. After the first line, how the file
// stores it: "PNG, RGB 8, 1 mip level".
std::vector<PictureLine> PictureLines(const FaceSet& faces);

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
