// The help panel's text: every key of the viewer, and what the cube shows by
// file name (not folder) and size, a cube map with its layout or its files.
#include "core/help_text.h"

#include <gtest/gtest.h>

#include <string>

namespace texcube::test {
namespace {

std::string Joined(const std::vector<HelpRow>& rows) {
  std::string text;
  for (const HelpRow& row : rows) text += row.what + " | " + row.action + "\n";
  return text;
}

FaceSet OnePicture(const std::string& path, int width, int height) {
  FaceSet set;
  set.file = path;
  set.files = {path};
  set.width = width;
  set.height = height;
  return set;
}

// The picture's rows, after the "Picture" heading.
std::vector<std::string> PictureRows(const std::vector<HelpRow>& rows) {
  std::vector<std::string> what;
  for (auto row = rows.rbegin(); row != rows.rend() && !row->heading; ++row) {
    what.insert(what.begin(), row->what);
  }
  return what;
}

TEST(HelpText, NamesEveryKeyAndThePicture) {
  const auto rows = HelpText(PictureLines(OnePicture("/home/ann/pictures/cat.png", 640, 480)));
  const std::string text = Joined(rows);
  for (const char* key : {"Ctrl+O", "PageDown", "Space", "PageUp", "BackSpace", "F5", "Home",
                          "Arrows", "Wheel", "F11", "Escape", "F12", "F1", "?", "Shift+drag", "C",
                          "I"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().what, "cat.png, 640 x 480");
  EXPECT_EQ(text.find("/home/ann"), std::string::npos) << "the folder stays out of the panel";
}

TEST(HelpText, ACubeMapNamesItsLayoutOrItsFilesAndTheFaceSize) {
  FaceSet cross = OnePicture("/sky/cross.png", 256, 256);
  cross.mapping = FaceMapping::CubeMap;
  cross.layout = CubeLayout::HorizontalCross;
  EXPECT_EQ(PictureRows(HelpText(PictureLines(cross))),
            (std::vector<std::string>{"cross.png", "cube map: horizontal cross, faces 256 x 256"}));
  FaceSet six = OnePicture("/sky/px.png", 64, 64);
  six.mapping = FaceMapping::CubeMap;
  six.files = {"/sky/px.png", "/sky/nx.png", "/sky/py.png", "/sky/ny.png", "/sky/pz.png",
               "/sky/nz.png"};
  EXPECT_EQ(PictureRows(HelpText(PictureLines(six))),
            (std::vector<std::string>{"cube map of six files, faces 64 x 64", "+X px.png",
                                      "-X nx.png", "+Y py.png", "-Y ny.png", "+Z pz.png",
                                      "-Z nz.png"}));
}

TEST(HelpText, ThePictureNameAsTheGlFontCanShowItOverRowsThatFit) {
  const std::string long_name = std::string(251, 'n') + ".png";  // 255 bytes, as long as names go
  struct Case {
    const char* name;
    std::string path;
    std::vector<std::string> rows;
  } const cases[] = {
      {"Latin-1 as it is, two spaces kept", "/p/caf\xC3\xA9  au lait.bmp", {"caf\xC3\xA9  au lait.bmp, 3 x 2"}},
      {"CJK and emoji escaped", "/p/\xE7\x8C\xAB \xF0\x9F\x98\x80.png", {"\\u732B \\U0001F600.png, 3 x 2"}},
      {"bytes that are no UTF-8", "/p/a\xFF\xC3.png", {"a\\xFF\\xC3.png, 3 x 2"}},
      {"a 255-byte name over rows, the size on its own",
       "/p/" + long_name,
       {std::string(44, 'n'), std::string(44, 'n'), std::string(44, 'n'), std::string(44, 'n'),
        std::string(44, 'n'), std::string(31, 'n') + ".png", "3 x 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureRows(HelpText(PictureLines(OnePicture(c.path, 3, 2)))), c.rows);
  }
}

TEST(HelpText, RunsOfSpacesKeepTheirWidth) {
  const auto seven_a_character = [](const std::string& word) { return 7 * static_cast<int>(word.size()); };
  const std::vector<PlacedWord> words = PlaceWords(" a  bc d", 10, 5, seven_a_character);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].text, "a");
  EXPECT_EQ(words[0].x, 15);
  EXPECT_EQ(words[1].text, "bc");
  EXPECT_EQ(words[1].x, 15 + 7 + 2 * 5);
  EXPECT_EQ(words[2].x, 32 + 14 + 5);
}

}  // namespace
}  // namespace texcube::test
