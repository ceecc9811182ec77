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

}  // namespace
}  // namespace texcube::test
