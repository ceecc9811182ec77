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

constexpr const char* kFaceWords[6] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};

}  // namespace

std::vector<HelpRow> HelpText(const std::vector<std::string>& picture_lines) {
  std::vector<HelpRow> rows{{true, "Keys", ""}};
  for (const KeyRow& key : kKeyRows) rows.push_back({false, key.keys, key.words});
  rows.insert(rows.end(), std::begin(kMouse), std::end(kMouse));
  rows.push_back({true, "Picture", ""});
  for (const std::string& line : picture_lines) rows.push_back({false, line, ""});
  return rows;
}

std::vector<std::string> PictureLines(const FaceSet& faces) {
  const std::string size = SizeText(faces.width, faces.height);
  if (faces.mapping != FaceMapping::CubeMap) return {NameOf(faces.file) + ", " + size};
  if (faces.layout) {
    return {NameOf(faces.file) + ", cube map: " + LayoutWords(*faces.layout) + ", faces " + size};
  }
  std::vector<std::string> lines{"cube map of six files, faces " + size};
  for (std::size_t face = 0; face < faces.files.size() && face < 6; ++face) {
    lines.push_back(std::string(kFaceWords[face]) + " " + NameOf(faces.files[face]));
  }
  return lines;
}

}  // namespace texcube
