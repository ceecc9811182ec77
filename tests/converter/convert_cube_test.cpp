// texcube-convert's cube-map outputs: the six faces of a cross and the cross
// made again from one face of the set they form, exactly; a picture that is
// no cube map refused with its reason and nothing written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/converter/convert_run.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(ConvertCube, FacesOfTheSampleCrossMakeTheSameCrossAgain) {
  TempDir dir;
  ASSERT_EQ(test::RunConvert({"--faces", "samples/cubemap-cross.png", dir.File("sky")}).status, 0);
  EXPECT_EQ(test::Listing(dir), (std::vector<std::string>{"sky_nx.png", "sky_ny.png", "sky_nz.png",
                                                          "sky_px.png", "sky_py.png",
                                                          "sky_pz.png"}));
  // A named set, found from any one of its faces.
  ASSERT_EQ(test::RunConvert({"--cross", dir.File("sky_ny.png"), dir.File("cross.png")}).status, 0);
  ASSERT_EQ(test::RunConvert({"--raw", dir.File("cross.png"), dir.File("cross.rgb")}).status, 0);
  ASSERT_EQ(test::RunConvert({"--raw", "samples/cubemap-cross.png", dir.File("sample.rgb")}).status,
            0);
  EXPECT_EQ(ReadBytes(dir.File("cross.rgb")), ReadBytes(dir.File("sample.rgb")));
}

TEST(ConvertCube, APictureThatIsNoCubeMapIsRefusedAndNothingWritten) {
  TempDir dir;
  const auto run = test::RunConvert({"--faces", "samples/texcube.bmp", dir.File("f")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("texcube-convert: samples/texcube.bmp: its 256 x 256 picture is none "
                          "of the cube map shapes",
                          0),
            0u)
      << run.err;
  EXPECT_TRUE(test::Listing(dir).empty());
  EXPECT_EQ(test::RunConvert({"--cross", "samples/cubemap-cross.png", dir.File("c.bmp")}).status, 2)
      << "a cross goes where the converter's outputs may";
  EXPECT_EQ(test::RunConvert({"--raw", "--cross", "samples/cubemap-cross.png", "x"}).status, 2);
}

}  // namespace
}  // namespace texcube
