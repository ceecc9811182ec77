// The help panel's text: every key of the viewer, and the picture by its
// file name (not its folder) and size.
#include <gtest/gtest.h>

#include <string>

#include "core/help_text.h"

namespace texcube::test {
namespace {

std::string Joined(const std::vector<HelpRow>& rows) {
  std::string text;
  for (const HelpRow& row : rows) text += row.what + " | " + row.action + "\n";
  return text;
}

TEST(HelpText, NamesEveryKeyAndThePicture) {
  const auto rows = HelpText("/home/ann/pictures/cat.png", 640, 480);
  const std::string text = Joined(rows);
  for (const char* key : {"Ctrl+O", "PageDown", "Space", "PageUp", "BackSpace", "F5", "Home",
                          "Arrows", "Wheel", "F11", "Escape", "F12", "F1", "?", "Shift+drag"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().what, "cat.png, 640 x 480");
  EXPECT_EQ(text.find("/home/ann"), std::string::npos) << "the folder stays out of the panel";
  EXPECT_EQ(HelpText("cat.bmp", 1, 2).back().what, "cat.bmp, 1 x 2");
}

// The picture's rows, after the "Picture" heading.
std::vector<std::string> PictureRows(const std::vector<HelpRow>& rows) {
  std::vector<std::string> what;
  for (auto row = rows.rbegin(); row != rows.rend() && !row->heading; ++row) what.insert(what.begin(), row->what);
  return what;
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
    EXPECT_EQ(PictureRows(HelpText(c.path, 3, 2)), c.rows);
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
