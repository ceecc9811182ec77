// A cross of float values opens as a cube map whose faces keep the floats,
// so the exposure reaches them and the readout gives them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/mouse_interaction.h"
#include "core/viewer.h"
#include "image/float_picture.h"
#include "image/tone_map.h"
#include "tests/core/memory_ports.h"

namespace texcube::test {
namespace {

constexpr int kSide = 2;

// A horizontal cross whose every cell is one colour: red its face's number
// plus a half, green 4, blue a sixteenth, each beyond what a byte holds.
TextureImage FloatCross() {
  // The cross's cells by face (+X, -X, +Y, -Y, +Z, -Z), column and row from
  // the top; the others are left at 0.
  constexpr int kCells[6][2] = {{2, 1}, {0, 1}, {1, 0}, {1, 2}, {1, 1}, {3, 1}};
  const int width = 4 * kSide, height = 3 * kSide;
  std::vector<float> values(3 * static_cast<std::size_t>(width) * height);
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const int row = height - 1 - (kCells[face][1] * kSide + y);
        const std::size_t at = 3 * (static_cast<std::size_t>(row) * width + kCells[face][0] * kSide + x);
        values[at] = face + 0.5f;
        values[at + 1] = 4.0f;
        values[at + 2] = 0.0625f;
      }
    }
  }
  TextureImage cross = FloatPicture(width, height, 3, values);
  cross.format = "HDR";
  cross.pixel_format = "RGB float";
  return cross;
}

TEST(FloatCubeLoading, AFloatCrossOpensWithFloatValuesOnItsFaces) {
  MemoryPorts p;
  p.files.pictures["/maps/sky.hdr"] = FloatCross();
  ViewerState state;
  Viewer viewer{state, p.ports()};
  StartInteraction(state, p.window);
  FaceRequest request;
  request.files = {"/maps/sky.hdr"};
  request.cube = true;
  ASSERT_EQ(viewer.ChooseFirstPicture(request), LoadOutcome::Loaded);
  state.hRC = &state;
  viewer.FirstPictureShown();
  ASSERT_EQ(p.renderer.uploads.size(), 1u);
  const std::vector<TextureImage>& faces = p.renderer.uploads[0];
  ASSERT_EQ(faces.size(), 6u);
  EXPECT_EQ(p.renderer.mapping, FaceMapping::CubeMap);
  for (int face = 0; face < 6; ++face) {
    SCOPED_TRACE("face " + std::to_string(face));
    const TextureImage& image = faces[static_cast<std::size_t>(p.renderer.faces[face])];
    ASSERT_TRUE(image.is_hdr());
    std::vector<float> expected;
    for (int k = 0; k < kSide * kSide; ++k) expected.insert(expected.end(), {face + 0.5f, 4.0f, 0.0625f});
    EXPECT_EQ(*image.hdr, expected);
    EXPECT_EQ(image.texels, ToneMapped(expected, 3, 0));
    EXPECT_EQ(image.pixel_format, "RGB float");
  }
  viewer.Apply(Command{Action::ExposureUp});
  EXPECT_EQ(p.renderer.display.exposure, 1);
  EXPECT_EQ(p.overlay.messages.back(), "exposure: +1 EV") << "the faces have float values";
}

}  // namespace
}  // namespace texcube::test
