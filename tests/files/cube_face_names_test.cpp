// The six files of a named cube map found from any one of them, under each
// naming scheme, and the face that is missing when the set is not whole.
#include "files/cube_face_names.h"

#include <gtest/gtest.h>

namespace texcube {
namespace {

bool AnyPicture(const std::string& name) { return name.find(".txt") == std::string::npos; }

TEST(CubeFaceNames, EachSchemeAsPrefixSuffixOrStemInAnyCase) {
  using Names = std::vector<std::string>;
  const struct {
    std::string given;
    Names folder;
    std::array<std::string, 6> faces;  // +X, -X, +Y, -Y, +Z, -Z
  } cases[] = {
      {"sky_posy.png",
       {"sky_posx.png", "sky_negx.png", "sky_posy.png", "sky_negy.png", "sky_posz.png",
        "sky_negz.png", "other.png"},
       {"sky_posx.png", "sky_negx.png", "sky_posy.png", "sky_negy.png", "sky_posz.png",
        "sky_negz.png"}},
      {"PX.JPG", {"NZ.jpg", "PZ.JPG", "nY.jpg", "pY.jpg", "NX.JPG", "PX.JPG"},
       {"PX.JPG", "NX.JPG", "pY.jpg", "nY.jpg", "PZ.JPG", "NZ.jpg"}},
      {"front_hall.bmp",
       {"right_hall.bmp", "left_hall.png", "top_hall.bmp", "bottom_hall.bmp", "front_hall.bmp",
        "back_hall.webp"},
       {"right_hall.bmp", "left_hall.png", "top_hall.bmp", "bottom_hall.bmp", "front_hall.bmp",
        "back_hall.webp"}},
      {"desert_DN.tga.png",
       {"desert_rt.png", "desert_lf.png", "desert_up.png", "desert_dn.png", "desert_ft.png",
        "desert_bk.png"},
       {}},  // the stem keeps ".tga": no set of that name
      {"castle_ft.png",
       {"castle_rt.png", "castle_lf.png", "castle_up.png", "castle_dn.png", "castle_ft.png",
        "castle_bk.png", "castle_bk.bmp"},
       {"castle_rt.png", "castle_lf.png", "castle_up.png", "castle_dn.png", "castle_ft.png",
        "castle_bk.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const NamedFacesMatch match = FindNamedFaces(c.given, c.folder, AnyPicture);
    if (c.faces[0].empty()) {
      EXPECT_FALSE(match.faces);
      continue;
    }
    ASSERT_TRUE(match.faces) << match.missing;
    EXPECT_EQ(match.faces->names, c.faces);
  }
}

TEST(CubeFaceNames, AnIncompleteSetNamesTheMissingFaceAndItsScheme) {
  const auto match = FindNamedFaces(
      "sky_posx.png", {"sky_posx.png", "sky_negx.png", "sky_posy.png", "sky_posz.png",
                       "sky_negz.png", "sky_negy.txt"},
      AnyPicture);
  EXPECT_FALSE(match.faces);
  EXPECT_EQ(match.missing, "sky_negy.* (-Y) under posx/negx/posy/negy/posz/negz");
  EXPECT_EQ(FindNamedFaces("holiday.png", {"holiday.png"}, AnyPicture).missing, "")
      << "a name that follows no scheme";
}

}  // namespace
}  // namespace texcube
