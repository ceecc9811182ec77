#include "files/folder_step.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "files/folder_listing.h"
#include "files/natural_order.h"
#include "texture/picture_extensions.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

using Names = std::vector<std::string>;

TEST(NaturalOrder, OrdersNamesAsPeopleCount) {
  struct Case {
    const char* less;
    const char* greater;
  };
  const Case cases[] = {
      {"img2.png", "img10.png"},
      {"img9", "img10"},
      {"a", "B"},                                  // case does not count first
      {"B", "b"},                                  // but breaks a tie, by bytes
      {"img02", "img2"},                           // equal values: byte order
      {"x", "x1"},                                 // a prefix first
      {"1.png", "a.png"},                          // digits before letters, as in ASCII
      {"v1.2.10", "v1.10.2"},
      {"img99999999999999999999", "img100000000000000000000"},  // beyond 64 bits
      {"img000", "img1"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(NaturalLess(c.less, c.greater)) << c.less << " < " << c.greater;
    EXPECT_FALSE(NaturalLess(c.greater, c.less)) << c.greater << " !< " << c.less;
  }
  EXPECT_FALSE(NaturalLess("same", "same"));
}

// A strict weak ordering, or std::sort is undefined: irreflexive and
// transitive over a mix of awkward names.
TEST(NaturalOrder, IsAStrictOrderOverAwkwardNames) {
  const Names names = {"", "0", "00", "1", "01", "a1", "A1", "a01", "a1b", "a10", "a2", "a", "A",
                       "z", "\xc3\xa9", "_", "9a", "10", "010", "1a", "a1.2", "a1.10"};
  for (const auto& a : names) {
    EXPECT_FALSE(NaturalLess(a, a)) << a;
    for (const auto& b : names) {
      if (a != b) {
        EXPECT_NE(NaturalLess(a, b), NaturalLess(b, a)) << a << " vs " << b;
      }
      for (const auto& c : names) {
        if (NaturalLess(a, b) && NaturalLess(b, c)) {
          EXPECT_TRUE(NaturalLess(a, c)) << a << " " << b << " " << c;
        }
      }
    }
  }
}

TEST(PictureExtensions, KnowsTheReadersExtensionsInAnyCase) {
  for (const char* name : {"a.bmp", "a.BMP", "a.rle", "b.Qvx", "c.png", "d.jpg", "e.JPEG", "f.WebP",
                           "archive.tar.png"}) {
    EXPECT_TRUE(HasPictureExtension(name)) << name;
  }
  for (const char* name : {"a.txt", "bmp", "a.xbmp", "a.bmp~", "a.png.part", ".png", "jpeg", ""}) {
    EXPECT_FALSE(HasPictureExtension(name)) << name;
  }
}

TEST(StepCandidates, GoesBothWaysInNaturalOrderWrappingAndSkippingOtherFiles) {
  const Names folder = {"img10.bmp", "notes.txt", "img2.png", "img1.jpg", "IMG3.QVX", "img20.rle"};
  struct Case {
    const char* current;
    StepDirection direction;
    Names expected;
  };
  const Case cases[] = {
      {"img2.png", StepDirection::Next, {"IMG3.QVX", "img10.bmp", "img20.rle", "img1.jpg"}},
      {"img2.png", StepDirection::Previous, {"img1.jpg", "img20.rle", "img10.bmp", "IMG3.QVX"}},
      {"img20.rle", StepDirection::Next, {"img1.jpg", "img2.png", "IMG3.QVX", "img10.bmp"}},
      {"img1.jpg", StepDirection::Previous, {"img20.rle", "img10.bmp", "IMG3.QVX", "img2.png"}},
      // gone from the folder: the step starts where its name would sort
      {"img5.bmp", StepDirection::Next, {"img10.bmp", "img20.rle", "img1.jpg", "img2.png", "IMG3.QVX"}},
      {"img5.bmp", StepDirection::Previous, {"IMG3.QVX", "img2.png", "img1.jpg", "img20.rle", "img10.bmp"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepCandidates(folder, c.current, c.direction, HasPictureExtension), c.expected) << c.current;
  }
}

TEST(StepCandidates, AloneInItsFolderThereIsNothingToStepTo) {
  EXPECT_TRUE(StepCandidates({"only.bmp", "readme"}, "only.bmp", StepDirection::Next, HasPictureExtension).empty());
  EXPECT_TRUE(StepCandidates({}, "gone.bmp", StepDirection::Previous, HasPictureExtension).empty());
}

TEST(FolderListing, ListsFilesButNotFoldersAndNamesTheFolderItCannotRead) {
  testing::TempDir dir;
  dir.Write("b.bmp", {1});
  dir.Write("a.png", {2});
  ASSERT_EQ(::mkdir(dir.File("sub.bmp").c_str(), 0700), 0);
  Names names = ListFolder(dir.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"a.png", "b.bmp"}));
  try {
    ListFolder(dir.File("missing"));
    ADD_FAILURE() << "no error for a missing folder";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), dir.File("missing"));
    EXPECT_NE(e.reason().find("cannot be read"), std::string::npos) << e.reason();
  }
}

TEST(FolderListing, SplitsAPathIntoFolderAndName) {
  EXPECT_EQ(FolderOf("/pics/a.bmp"), "/pics");
  EXPECT_EQ(FolderOf("samples/texcube.bmp"), "samples");
  EXPECT_EQ(FolderOf("texcube.bmp"), ".");
  EXPECT_EQ(FolderOf("/a.bmp"), "/");
  EXPECT_EQ(NameOf("/pics/a.bmp"), "a.bmp");
  EXPECT_EQ(NameOf("a.bmp"), "a.bmp");
  EXPECT_EQ(SiblingPath("/pics/a.bmp", "b.png"), "/pics/b.png");
  EXPECT_EQ(SiblingPath("samples/a.bmp", "b.png"), "samples/b.png");
  EXPECT_EQ(SiblingPath("a.bmp", "b.png"), "b.png");
}

}  // namespace
}  // namespace texcube
