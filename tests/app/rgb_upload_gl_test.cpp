// RGB pictures going up widened to RGBA a band of rows at a time, against
// Mesa's real GL: every texel lands as it was and opaque, whatever the size
// and however the last band or the last four texels fall, and a picture
// replacing one of its own size keeps the object and shows the new texels
// exactly.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/frame/face_textures.h"
#include "app/frame/texture_upload.h"
#include "tests/app/gl_test_context.h"

namespace texcube::test {
namespace {

// Texels that differ from their neighbours in every channel, so that a
// texel read from the wrong place, or a channel from the wrong texel, shows.
TextureImage Noise(int width, int height, int channels, unsigned seed) {
  TextureImage image{width, height, {}, channels};
  image.texels.resize(image.texel_bytes());
  for (std::size_t k = 0; k < image.texels.size(); ++k) {
    image.texels[k] = static_cast<std::uint8_t>((k * 37 + seed) % 251);
  }
  return image;
}

// The alpha the sampler and the read-back see: all ones, as an RGB
// texture's, even where a picture with alpha was stored before.
void ExpectOpaque(GLuint object) {
  const std::vector<std::uint8_t> rgba = StoredTexels(object, GL_RGBA);
  for (std::size_t k = 3; k < rgba.size(); k += 4) ASSERT_EQ(rgba[k], 0xFF) << "texel " << k / 4;
}

class RgbUploadTest : public ::testing::Test {
 protected:
  RgbUploadTest() { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }

  GlTestContext gl{64, 64};
};

// One texel; rows of 7 and of 4099 texels, so that no band holds a whole
// number of fours; 4099 texels a row make bands of 15 rows, so 33 rows end
// in a short one; 1024 x 1025 is over a slice, so stored as RGBA8.
TEST_F(RgbUploadTest, EveryTexelLandsAsItWas) {
  const struct {
    int width, height;
  } kSizes[] = {{1, 1}, {7, 5}, {4099, 33}, {1024, 1025}};
  for (const auto& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    GLuint object = 0;
    glGenTextures(1, &object);
    glBindTexture(GL_TEXTURE_2D, object);
    const TextureImage image = Noise(size.width, size.height, 3, 5);
    ASSERT_TRUE(UploadTextureImage(image.texels, image.width, image.height, MaxTextureSide()));
    EXPECT_EQ(StoredTexels(object, GL_RGB), image.texels);
    ExpectOpaque(object);
    glDeleteTextures(1, &object);
  }
}

// The second picture of each pair has the first one's size: the object
// stays, and what it stores is the second picture alone, as RGB even where
// the first had alpha.
TEST_F(RgbUploadTest, ReplacementOfTheSameSizeKeepsTheObjectAndShowsTheNewTexels) {
  for (const int channels_before : {3, 4}) {
    SCOPED_TRACE(testing::Message() << channels_before << " channels before");
    FaceTextures textures;
    std::uint8_t list_built = 1;
    ASSERT_FALSE(textures.Replace({Noise(4099, 33, channels_before, 1)}, FaceSlots{},
                                  FaceMapping::Repeated, list_built));
    const GLuint object = textures.ForFace(0);
    const TextureImage next = Noise(4099, 33, 3, 2);
    ASSERT_FALSE(textures.Replace({next}, FaceSlots{}, FaceMapping::Repeated, list_built));
    EXPECT_EQ(textures.ForFace(0), object);
    EXPECT_EQ(StoredTexels(object, GL_RGB), next.texels);
    ExpectOpaque(object);
  }
}

}  // namespace
}  // namespace texcube::test
