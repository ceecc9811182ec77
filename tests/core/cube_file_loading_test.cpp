// A file that holds a cube map's six faces (DDS, KTX) opens as a cube map
// whatever was asked: its faces in Face order, one file, no layout; faces
// that are not square and alike refused as six files' would be.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/face_loading.h"
#include "core/mouse_interaction.h"
#include "core/viewer.h"
#include "tests/core/memory_ports.h"

namespace texcube::test {
namespace {

// Six faces of side x side, face f all of grey f.
TextureImage CubeFile(int side, int odd_face = -1) {
  TextureImage cube;
  cube.width = side;
  cube.height = side;
  cube.format = "DDS";
  for (int f = 0; f < kFaceCount; ++f) {
    const int height = f == odd_face ? side + 1 : side;
    cube.cube_faces.push_back({side, height, std::vector<std::uint8_t>(3 * std::size_t(side * height), std::uint8_t(f))});
  }
  return cube;
}

const LoadRules kRules;

TEST(CubeFileLoading, SixFacesOfOneFileAreACubeMapWhateverWasAsked) {
  MemoryFiles files;
  files.pictures["/maps/sky.dds"] = CubeFile(4);
  for (const bool cube : {false, true}) {
    const LoadedFaces loaded = LoadFaces(files, FaceRequest{{"/maps/sky.dds"}, cube, ""}, kRules);
    EXPECT_EQ(loaded.set.mapping, FaceMapping::CubeMap) << cube;
    EXPECT_EQ(loaded.set.files, std::vector<std::string>{"/maps/sky.dds"});
    EXPECT_EQ(loaded.set.file, "/maps/sky.dds");
    EXPECT_FALSE(loaded.set.layout);
    EXPECT_EQ(loaded.set.width, 4);
    EXPECT_TRUE(loaded.note.empty());
    EXPECT_EQ(loaded.set.stored.format, "DDS");
    ASSERT_EQ(loaded.images.size(), 6u);
    for (int f = 0; f < kFaceCount; ++f) {
      EXPECT_EQ(loaded.images[static_cast<std::size_t>(loaded.set.slots[f])].texels[0], f) << "face " << f;
    }
  }
  const LoadedFaces forced = LoadFaces(files, FaceRequest{{"/maps/sky.dds"}, true, "hcross"}, kRules);
  EXPECT_EQ(forced.set.mapping, FaceMapping::CubeMap);
  EXPECT_EQ(forced.note, "\"sky.dds\" holds a cube map's six faces: the layout hcross is not used");
}

TEST(CubeFileLoading, FacesNotSquareAndAlikeAreRefused) {
  MemoryFiles files;
  files.pictures["/maps/odd.ktx"] = CubeFile(2, 3);
  try {
    LoadFaces(files, FaceRequest{{"/maps/odd.ktx"}, false, ""}, kRules);
    ADD_FAILURE() << "odd.ktx was accepted";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), "/maps/odd.ktx");
    EXPECT_EQ(error.reason(), "the cube map's faces are not square and all of one size: +X odd.ktx 2 x 2, "
                              "-X odd.ktx 2 x 2, +Y odd.ktx 2 x 2, -Y odd.ktx 2 x 3, +Z odd.ktx 2 x 2, "
                              "-Z odd.ktx 2 x 2");
  }
}

// A picture of blocks in a cross's shape cannot be cut: only the GL decodes it.
TEST(CubeFileLoading, BlocksInALayoutAreRefusedByName) {
  MemoryFiles files;
  TextureImage blocks;
  blocks.width = 16;
  blocks.height = 12;
  blocks.pixel_format = "BC1";
  blocks.blocks = std::make_shared<BlockPicture>();
  files.pictures["/maps/cross.dds"] = blocks;
  try {
    LoadFaces(files, FaceRequest{{"/maps/cross.dds"}, true, ""}, kRules);
    ADD_FAILURE() << "cross.dds was cut";
  } catch (const FileError& error) {
    EXPECT_EQ(error.reason(), "its 16 x 12 picture of BC1 blocks cannot be cut into a cube map's faces");
  }
}

// The viewer's first picture, not asked for as a cube map, goes up as one.
TEST(CubeFileLoading, TheViewerUploadsTheSixFacesAsACubeMap) {
  MemoryPorts p;
  p.files.pictures["/maps/sky.dds"] = CubeFile(4);
  ViewerState state;
  Viewer viewer{state, p.ports()};
  StartInteraction(state, p.window);
  FaceRequest request;
  request.files = {"/maps/sky.dds"};
  ASSERT_EQ(viewer.ChooseFirstPicture(request), LoadOutcome::Loaded);
  state.hRC = &state;
  viewer.FirstPictureShown();
  ASSERT_EQ(p.renderer.uploads.size(), 1u);
  EXPECT_EQ(p.renderer.uploads[0].size(), 6u);
  EXPECT_EQ(p.renderer.mapping, FaceMapping::CubeMap);
  EXPECT_EQ(p.watch.watched, std::vector<std::string>{"/maps/sky.dds"});
}

}  // namespace
}  // namespace texcube::test
