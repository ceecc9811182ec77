/*
 * Builds the help panel's rows and places the words of a phrase. PictureLines turns a FaceSet into
 * name and detail pairs; HelpText puts them after the key table and the mouse gestures, breaking
 * long names to the panel's width. PlaceWords stands apart from both and leaves measuring to its
 * caller.
 */
#include "core/help_text.h"

#include <algorithm>

#include "core/keys/key_table.h"
#include "core/latin1_text.h"
#include "files/folder_listing.h"
#include "image/size_text.h"

namespace texcube {
namespace {

const HelpRow kMouse[] = {
    {true, "Mouse", ""},
    {false, "Drag", "turn; let go moving to spin"},
    {false, "Click", "stop the spin"},
    {false, "Shift+drag", "up larger, down smaller"},
};

void AddPictureRows(std::vector<HelpRow>& rows, const std::string& name,
                    const std::string& size) {
  // The 2 is the ", " between them: a name of 30 characters with "640 x 480" makes 41 and stays on
  // one row of 44.
  const std::size_t joined = CharacterCount(name) + (size.empty() ? 0 : 2 + size.size());
  if (joined <= kHelpPictureColumns) {
    rows.push_back({false, size.empty() ? name : name + ", " + size, ""});
    return;
  }
  std::string part;
  for (std::size_t at = 0; at < name.size(); ++at) {
    part += name[at];
    // A character ends where the next byte is no UTF-8 continuation byte, so a row never breaks
    // inside one.
    const bool character_ends = at + 1 == name.size() || (name[at + 1] & 0xC0) != 0x80;
    if (character_ends && CharacterCount(part) == kHelpPictureColumns) {
      rows.push_back({false, part, ""});
      part.clear();
    }
  }
  // Empty when the name filled its last row exactly, as 88 characters do; no blank row follows
  // then.
  if (!part.empty()) rows.push_back({false, part, ""});
  if (!size.empty()) rows.push_back({false, size, ""});
}

}  // namespace

std::vector<HelpRow> HelpText(const std::vector<PictureLine>& picture_lines,
                              const std::vector<std::string>& display_lines) {
  std::vector<HelpRow> rows{{true, "Keys", ""}};
  for (const KeyRow& key : kKeyRows) rows.push_back({false, key.keys, key.words});
  rows.insert(rows.end(), std::begin(kMouse), std::end(kMouse));
  rows.push_back({true, "Picture", ""});
  for (const PictureLine& line : picture_lines) {
    AddPictureRows(rows, ShownInLatin1(line.name), line.detail);
  }
  if (display_lines.empty()) return rows;
  rows.push_back({true, "Display", ""});
  for (const std::string& line : display_lines) rows.push_back({false, line, ""});
  return rows;
}

std::vector<PictureLine> PictureLines(const FaceSet& faces) {
  const std::string size = SizeText(faces.width, faces.height);
  const PictureLine stored{StoredFormatWords(faces.stored), ""};
  if (faces.mapping != FaceMapping::CubeMap) return {{NameOf(faces.file), size}, stored};
  if (faces.layout) {
    return {{NameOf(faces.file),
             std::string("cube map: ") + LayoutWords(*faces.layout) + ", faces " + size},
            stored};
  }
  std::vector<PictureLine> lines{{"cube map of six files", "faces " + size}, stored};
  // FaceName has six names, so further files are left out; a shorter list just gives fewer lines.
  for (std::size_t face = 0; face < faces.files.size() && face < 6; ++face) {
    const char* name = FaceName(static_cast<Face>(face));
    lines.push_back({std::string(name) + " " + NameOf(faces.files[face]), ""});
  }
  return lines;
}

std::vector<PlacedWord> PlaceWords(const std::string& phrase, int x, int space,
                                   const std::function<int(const std::string&)>& measure) {
  std::vector<PlacedWord> words;
  for (std::size_t at = 0; at < phrase.size();) {
    if (phrase[at] == ' ') {
      x += space;
      ++at;
      continue;
    }
    // find gives npos after the last word, which min turns into the phrase's end.
    const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
    words.push_back({phrase.substr(at, end - at), x});
    x += measure(words.back().text);
    at = end;
  }
  return words;
}

}  // namespace texcube
