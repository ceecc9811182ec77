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
  EXPECT_EQ(PictureLines(cross),
            (std::vector<std::string>{"cross.png, cube map: horizontal cross, faces 256 x 256"}));
  FaceSet six = OnePicture("/sky/px.png", 64, 64);
  six.mapping = FaceMapping::CubeMap;
  six.files = {"/sky/px.png", "/sky/nx.png", "/sky/py.png", "/sky/ny.png", "/sky/pz.png",
               "/sky/nz.png"};
  EXPECT_EQ(PictureLines(six),
            (std::vector<std::string>{"cube map of six files, faces 64 x 64", "+X px.png",
                                      "-X nx.png", "+Y py.png", "-Y ny.png", "+Z pz.png",
                                      "-Z nz.png"}));
}

}  // namespace
}  // namespace texcube::test
