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

void AddPictureRows(std::vector<HelpRow>& rows, const std::string& name, const std::string& size) {
  if (CharacterCount(name) + 2 + size.size() <= kHelpPictureColumns) {
    rows.push_back({false, name + ", " + size, ""});
    return;
  }
  std::string part;
  for (std::size_t at = 0; at < name.size(); ++at) {
    part += name[at];
    const bool character_ends = at + 1 == name.size() || (name[at + 1] & 0xC0) != 0x80;
    if (character_ends && CharacterCount(part) == kHelpPictureColumns) {
      rows.push_back({false, part, ""});
      part.clear();
    }
  }
  if (!part.empty()) rows.push_back({false, part, ""});
  rows.push_back({false, size, ""});
}

}  // namespace

std::vector<HelpRow> HelpText(const std::string& picture_path, int picture_width,
                              int picture_height) {
  std::vector<HelpRow> rows{{true, "Keys", ""}};
  for (const KeyRow& key : kKeyRows) rows.push_back({false, key.keys, key.words});
  rows.insert(rows.end(), std::begin(kMouse), std::end(kMouse));
  rows.push_back({true, "Picture", ""});
  AddPictureRows(rows, ShownInLatin1(NameOf(picture_path)), SizeText(picture_width, picture_height));
  return rows;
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
    const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
    words.push_back({phrase.substr(at, end - at), x});
    x += measure(words.back().text);
    at = end;
  }
  return words;
}

}  // namespace texcube
