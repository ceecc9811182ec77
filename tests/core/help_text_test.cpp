// The help panel's text: every key of the viewer, and what the cube shows by
// file name (not folder) and size, a cube map with its layout or its files,
// and how its file stores it.
#include "core/help_text.h"

#include <gtest/gtest.h>

#include <string>

namespace texcube::test {
namespace {

// Flattens heading rows and key rows alike into one string, so a test can search the whole panel
// for a key or a path without knowing which row holds it.
std::string Joined(const std::vector<HelpRow>& rows) {
  std::string text;
  for (const HelpRow& row : rows) text += row.what + " | " + row.action + "\n";
  return text;
}

// Fills the path into both file and files, as for a picture read from one file. Mapping, layout
// and stored format keep their defaults, and that default format is what the tests below read as
// "RGB 8, 1 mip level".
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
  // Walks back from the last row to the nearest heading, so it relies on the picture being the
  // panel's last section. Inserting at the front restores the panel's order.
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
                          "I", "E"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  ASSERT_FALSE(rows.empty());
  // Compares the whole section, so an extra row fails as surely as a missing one.
  EXPECT_EQ(PictureRows(rows),
            (std::vector<std::string>{"cat.png, 640 x 480", "RGB 8, 1 mip level"}));
  EXPECT_EQ(text.find("/home/ann"), std::string::npos) << "the folder stays out of the panel";
}

TEST(HelpText, ACubeMapNamesItsLayoutOrItsFilesAndTheFaceSize) {
  // With one file and a layout, the name stands alone in its row, and the 256 x 256 moves to the
  // cube map row as the size of a face.
  FaceSet cross = OnePicture("/sky/cross.png", 256, 256);
  cross.mapping = FaceMapping::CubeMap;
  cross.layout = CubeLayout::HorizontalCross;
  EXPECT_EQ(PictureRows(HelpText(PictureLines(cross))),
            (std::vector<std::string>{"cross.png", "cube map: horizontal cross, faces 256 x 256",
                                      "RGB 8, 1 mip level"}));
  FaceSet six = OnePicture("/sky/px.png", 64, 64);
  six.mapping = FaceMapping::CubeMap;
  // The order decides the labels: +X, -X, +Y, -Y, +Z, -Z. With six files the single name row goes
  // away, though file still holds px.png.
  six.files = {"/sky/px.png", "/sky/nx.png", "/sky/py.png", "/sky/ny.png", "/sky/pz.png",
               "/sky/nz.png"};
  EXPECT_EQ(PictureRows(HelpText(PictureLines(six))),
            (std::vector<std::string>{"cube map of six files, faces 64 x 64",
                                      "RGB 8, 1 mip level", "+X px.png",
                                      "-X nx.png", "+Y py.png", "-Y ny.png", "+Z pz.png",
                                      "-Z nz.png"}));
}

TEST(HelpText, ThePictureNameAsTheGlFontCanShowItOverRowsThatFit) {
  const std::string kRgb8 = "RGB 8, 1 mip level";
  const std::string long_name = std::string(251, 'n') + ".png";  // 255 bytes, as long as names go
  struct Case {
    const char* name;
    std::string path;
    std::vector<std::string> rows;
  } const cases[] = {
      {"Latin-1 as it is, two spaces kept", "/p/caf\xC3\xA9  au lait.bmp", {"caf\xC3\xA9  au lait.bmp, 3 x 2", kRgb8}},
      {"CJK and emoji escaped", "/p/\xE7\x8C\xAB \xF0\x9F\x98\x80.png", {"\\u732B \\U0001F600.png, 3 x 2", kRgb8}},
      {"bytes that are no UTF-8", "/p/a\xFF\xC3.png", {"a\\xFF\\xC3.png, 3 x 2", kRgb8}},
      {"a 255-byte name over rows, the size on its own",
       "/p/" + long_name,
       {std::string(44, 'n'), std::string(44, 'n'), std::string(44, 'n'), std::string(44, 'n'),
        std::string(44, 'n'), std::string(31, 'n') + ".png", "3 x 2", kRgb8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureRows(HelpText(PictureLines(OnePicture(c.path, 3, 2)))), c.rows);
  }
}

TEST(HelpText, TheFormatLineSaysHowTheFileStoresThePicture) {
  BlockPicture bc7;
  bc7.format = BlockFormat::BC7;
  bc7.levels.resize(13);
  BlockPicture bc6h;
  bc6h.format = BlockFormat::BC6H;
  // 2 x 2 pixels of 4 channels take the 16 bytes. No pixel_format is set, so "RGBA 8" has to come
  // from the channel count.
  TextureImage png{2, 2, std::vector<std::uint8_t>(16), 4};
  png.format = "PNG";
  TextureImage dds;
  dds.format = "DDS";
  dds.pixel_format = "BC7 sRGB";
  dds.mip_levels = 13;
  dds.blocks = std::make_shared<const BlockPicture>(bc7);
  TextureImage exr{1, 1, {0, 0, 0}};
  exr.format = "EXR";
  exr.pixel_format = "RGB half";
  exr.hdr = std::make_shared<const std::vector<float>>(3, 0.5f);
  // Has no hdr values, so float_values can come only from the format of its blocks.
  TextureImage float_blocks;
  float_blocks.format = "KTX";
  float_blocks.pixel_format = "BC6H";
  float_blocks.blocks = std::make_shared<const BlockPicture>(bc6h);
  TextureImage cube;  // one file, its faces' storage on the faces
  cube.format = "DDS";
  // The container's name is taken from the cube and the pixel format from its faces, so the row
  // reads "DDS, RGB half" and the faces' own "EXR" does not appear.
  cube.cube_faces.assign(6, exr);
  const struct {
    const char* name;
    TextureImage picture;
    std::string words;
    bool float_values;
  } cases[] = {
      {"8-bit with alpha", png, "PNG, RGBA 8, 1 mip level", false},
      {"GPU blocks and their chain", dds, "DDS, BC7 sRGB, 13 mip levels", false},
      {"float values", exr, "EXR, RGB half, 1 mip level", true},
      {"BC6H holds float values", float_blocks, "KTX, BC6H, 1 mip level", true},
      {"a cube map file", cube, "DDS, RGB half, 1 mip level", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FaceSet set = OnePicture("/p/x", 2, 2);
    set.stored = StoredFormatOf(c.picture);
    // The format row comes last for a picture that is not six files, so back() picks it.
    EXPECT_EQ(PictureRows(HelpText(PictureLines(set))).back(), c.words);
    EXPECT_EQ(set.stored.float_values, c.float_values);
  }
}

TEST(HelpText, RunsOfSpacesKeepTheirWidth) {
  const auto seven_a_character = [](const std::string& word) { return 7 * static_cast<int>(word.size()); };
  // The line starts at 10 and a space is 5 wide. The leading space puts "a" at 15; it ends at 22,
  // and two spaces put "bc" at 32; that ends at 46, and one space puts "d" at 51.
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
