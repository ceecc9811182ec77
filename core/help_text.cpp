#include "core/help_text.h"

#include "core/keys/key_table.h"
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

}  // namespace

std::vector<HelpRow> HelpText(const std::string& picture_path, int picture_width,
                              int picture_height) {
  std::vector<HelpRow> rows{{true, "Keys", ""}};
  for (const KeyRow& key : kKeyRows) rows.push_back({false, key.keys, key.words});
  rows.insert(rows.end(), std::begin(kMouse), std::end(kMouse));
  rows.push_back({true, "Picture", ""});
  rows.push_back({false, NameOf(picture_path) + ", " + SizeText(picture_width, picture_height), ""});
  return rows;
}

}  // namespace texcube
