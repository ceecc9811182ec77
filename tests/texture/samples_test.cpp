// The committed samples: the BMP and its QVX twin give the same texture, and
// the corners land where the picture has them (row 0 is the bottom).
#include <gtest/gtest.h>

#include <array>

#include "texture/texture_file.h"

namespace texcube {
namespace {

std::array<std::uint8_t, 3> PixelAt(const TextureImage& image, int x, int row) {
  const std::size_t at = 3 * (static_cast<std::size_t>(row) * image.width + x);
  return {image.texels[at], image.texels[at + 1], image.texels[at + 2]};
}

TEST(Samples, BitmapAndQvxAreTheSameTexture) {
  const TextureImage bmp = ReadTextureFile("samples/texcube.bmp");
  const TextureImage qvx = ReadTextureFile("samples/texcube.qvx");
  EXPECT_EQ(bmp.width, 256);
  EXPECT_EQ(bmp.height, 256);
  EXPECT_EQ(qvx.width, bmp.width);
  EXPECT_EQ(qvx.height, bmp.height);
  EXPECT_TRUE(qvx.texels == bmp.texels);

  using Rgb = std::array<std::uint8_t, 3>;
  EXPECT_EQ(PixelAt(bmp, 0, 255), (Rgb{0xE0, 0x20, 0x20}));    // top left: red
  EXPECT_EQ(PixelAt(bmp, 255, 255), (Rgb{0x20, 0xB0, 0x30}));  // top right: green
  EXPECT_EQ(PixelAt(bmp, 0, 0), (Rgb{0x20, 0x40, 0xE0}));      // bottom left: blue
  EXPECT_EQ(PixelAt(bmp, 255, 0), (Rgb{0xF0, 0xD0, 0x10}));    // bottom right: yellow
}

}  // namespace
}  // namespace texcube
