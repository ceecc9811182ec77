// Cube maps of float values: a layout's faces cut from the floats and a
// panorama's faces resampled from them, each face showing its own values at
// exposure 0, and the picture's format carried to the faces.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "image/cube_layout.h"
#include "image/float_picture.h"
#include "image/panorama.h"
#include "image/tone_map.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture of bytes and the same picture as floats, every float its byte
// times scale: a power of two, so that the float arithmetic of cutting and
// bilinear sampling gives the bytes' own values scaled exactly.
struct Twins {
  TextureImage bytes;
  TextureImage floats;
};

Twins TwinPictures(int width, int height, int channels, float scale, bool random) {
  Bytes texels(static_cast<std::size_t>(channels) * width * height);
  std::mt19937 noise(11);
  // Without noise every value its own place, so no two texels look alike.
  for (std::size_t k = 0; k < texels.size(); ++k) {
    texels[k] = static_cast<std::uint8_t>(random ? noise() : k);
  }
  std::vector<float> values(texels.begin(), texels.end());
  for (float& v : values) v *= scale;
  Twins twins{{width, height, texels, channels}, FloatPicture(width, height, channels, values)};
  twins.floats.format = "OpenEXR";
  twins.floats.pixel_format = "RGBA half";
  return twins;
}

// Every face of float values shows its own floats, as a picture opened with
// them does, and says what its picture was.
void ExpectShownAtExposureZero(const std::vector<TextureImage>& faces, int side, int channels) {
  ASSERT_EQ(faces.size(), 6u);
  for (std::size_t f = 0; f < faces.size(); ++f) {
    SCOPED_TRACE("face " + std::to_string(f));
    const TextureImage& face = faces[f];
    ASSERT_TRUE(face.is_hdr());
    EXPECT_EQ(face.width, side);
    EXPECT_EQ(face.height, side);
    EXPECT_EQ(face.channels, channels);
    ASSERT_EQ(face.hdr->size(), face.texel_bytes());
    EXPECT_EQ(face.texels, ToneMapped(*face.hdr, channels, 0));
    EXPECT_EQ(face.format, "OpenEXR");
    EXPECT_EQ(face.pixel_format, "RGBA half");
  }
}

// Values from 0 to 8 in steps of 1/32: most above 1, where bytes clamp. A
// picture may come without the texels that show its floats (the vertical
// strip here): its faces get theirs all the same.
TEST(FloatFaces, ALayoutsFacesAreCutFromTheFloats) {
  constexpr int kSide = 2;
  const struct {
    CubeLayout layout;
    int columns, rows, channels;
  } cases[] = {
      {CubeLayout::HorizontalCross, 4, 3, 3}, {CubeLayout::VerticalCross, 3, 4, 4},
      {CubeLayout::HorizontalStrip, 6, 1, 3}, {CubeLayout::VerticalStrip, 1, 6, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(LayoutName(c.layout));
    Twins twins = TwinPictures(c.columns * kSide, c.rows * kSide, c.channels, 1 / 32.0f, false);
    if (c.layout == CubeLayout::VerticalStrip) twins.floats.texels.clear();
    const std::vector<TextureImage> from_bytes = CutFaces(twins.bytes, c.layout);
    const std::vector<TextureImage> faces = CutFaces(twins.floats, c.layout);
    ExpectShownAtExposureZero(faces, kSide, c.channels);
    for (std::size_t f = 0; f < faces.size() && faces[f].hdr; ++f) {
      EXPECT_FALSE(from_bytes[f].is_hdr());
      for (std::size_t k = 0; k < faces[f].hdr->size(); ++k) {
        EXPECT_EQ((*faces[f].hdr)[k], from_bytes[f].texels[k] / 32.0f) << "face " << f << " value " << k;
      }
    }
  }
}

// The floats are sampled, not the bytes: every face value is the byte
// path's before its rounding, and the texels come from the values, which
// at up to 8 are far from the clamped bytes' samples.
TEST(FloatFaces, APanoramasFacesAreResampledFromTheFloats) {
  constexpr int kWidth = 64, kHeight = 32, kSide = kWidth / 4;
  for (int channels : {3, 4}) {
    SCOPED_TRACE(channels);
    const Twins twins = TwinPictures(kWidth, kHeight, channels, 1 / 32.0f, true);
    const std::vector<TextureImage> from_bytes = ResamplePanorama(twins.bytes, kSide);
    const std::vector<TextureImage> faces = CutFaces(twins.floats, CubeLayout::Panorama);
    ExpectShownAtExposureZero(faces, kSide, channels);
    for (std::size_t f = 0; f < faces.size() && faces[f].hdr; ++f) {
      for (std::size_t k = 0; k < faces[f].hdr->size(); ++k) {
        const float value = (*faces[f].hdr)[k];
        EXPECT_EQ(static_cast<std::uint8_t>(value * 32 + 0.5f), from_bytes[f].texels[k])
            << "face " << f << " value " << k;
      }
    }
  }
}

// One colour throughout, over 1 and with a fraction no byte holds: every
// face texel is exactly it, the poles and the seam too.
TEST(FloatFaces, AnEvenPanoramaGivesItsValueEverywhere) {
  constexpr int kSide = 4;
  std::vector<float> values;
  for (int k = 0; k < 16 * 8; ++k) values.insert(values.end(), {3.3f, 0.0123f, 1e4f});
  const std::vector<TextureImage> faces = ResamplePanorama(FloatPicture(16, 8, 3, values), kSide, 1);
  ASSERT_EQ(faces.size(), 6u);
  for (const TextureImage& face : faces) {
    ASSERT_TRUE(face.is_hdr());
    EXPECT_EQ(*face.hdr, std::vector<float>(values.begin(), values.begin() + 3 * kSide * kSide));
    EXPECT_EQ(face.texels, ToneMapped(*face.hdr, 3, 0));
  }
}

}  // namespace
}  // namespace texcube
