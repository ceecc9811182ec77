/*
 * Feeds small hand-made pictures to PictureToTexture and checks the texels that come back. View
 * wraps top-down pixels of one to four channels, with or without row padding, and the result must
 * be tightly packed RGB with the bottom row first. The last test passes views that describe no
 * usable picture and expects a TextureError.
 */
#include "texture/picture_to_texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "texture/texture_error.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Borrows the pixels: top_down must outlive the view. A row_bytes of 0 stands for rows without
// padding, so 2 pixels of 3 channels give 6.
PictureView View(int width, int height, int channels, const Bytes& top_down, std::size_t row_bytes = 0) {
  PictureView view;
  view.width = width;
  view.height = height;
  view.channels = channels;
  view.row_bytes = row_bytes != 0 ? row_bytes : static_cast<std::size_t>(width) * channels;
  view.top_row = top_down.data();
  return view;
}

// A single row leaves row order out of it; mirrored pixels or swapped red and blue would both give
// blue first.
TEST(PictureToTexture, RedLeftBlueRight) {
  const Bytes rgb = {0xFF, 0, 0, 0, 0, 0xFF};
  const TextureImage image = PictureToTexture(View(2, 1, 3, rgb), "two.bmp");
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.rgb, (Bytes{0xFF, 0, 0, 0, 0, 0xFF}));
}

TEST(PictureToTexture, BottomRowComesFirst) {
  const Bytes white_over_black = {0xFF, 0xFF, 0xFF, 0, 0, 0};
  const TextureImage image = PictureToTexture(View(1, 2, 3, white_over_black), "tall.bmp");
  EXPECT_EQ(image.rgb, (Bytes{0, 0, 0, 0xFF, 0xFF, 0xFF}));
}

TEST(PictureToTexture, RowsAreWholeAndUnpadded) {
  // Each top-down row y holds the value y in every byte, each row padded by 5.
  const int width = 64, height = 32;
  // 64 * 3 + 5 = 197 bytes a row. The texture must drop the 5, leaving 192 * 32 = 6144 bytes.
  const std::size_t stride = width * 3 + 5;
  Bytes picture(stride * height);
  for (int y = 0; y < height; ++y) std::fill_n(picture.begin() + y * stride, stride, std::uint8_t(y));
  const TextureImage image = PictureToTexture(View(width, height, 3, picture, stride), "wide.bmp");
  ASSERT_EQ(image.rgb.size(), 6144u);
  for (int row = 0; row < height; ++row) {
    // Texture row 0 is the picture's last row, so it holds 31.
    const Bytes expected(width * 3, std::uint8_t(height - 1 - row));
    EXPECT_EQ(Bytes(image.rgb.begin() + row * width * 3, image.rgb.begin() + (row + 1) * width * 3),
              expected)
        << "row " << row;
  }
}

// Grey is repeated into all three channels. Alpha is dropped, not multiplied in: 1, 2, 3 with
// alpha 0 stays 1, 2, 3.
TEST(PictureToTexture, GrayAndAlphaChannels) {
  struct Case {
    int channels;
    Bytes pixels;  // two pixels
    Bytes rgb;
  } const cases[] = {
      {1, {0x10, 0xE0}, {0x10, 0x10, 0x10, 0xE0, 0xE0, 0xE0}},
      {2, {0x10, 0x00, 0xE0, 0x80}, {0x10, 0x10, 0x10, 0xE0, 0xE0, 0xE0}},
      {4, {1, 2, 3, 0, 4, 5, 6, 0xFF}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureToTexture(View(2, 1, c.channels, c.pixels), "p.png").rgb, c.rgb)
        << c.channels << " channels";
  }
}

TEST(PictureToTexture, RefusesWhatIsNoPicture) {
  const Bytes pixels(64);
  EXPECT_THROW(PictureToTexture(View(2, 1, 5, pixels), "p.png"), TextureError);
  EXPECT_THROW(PictureToTexture(View(2, 1, 0, pixels), "p.png"), TextureError);
  // Four pixels of 3 channels need 12 bytes, more than the 6 stated for a row.
  EXPECT_THROW(PictureToTexture(View(4, 2, 3, pixels, 6), "p.png"), TextureError);
  EXPECT_THROW(PictureToTexture(View(0, 1, 3, pixels), "p.png"), TextureError);
  // The width must be refused before any texel is read: such a row would take 120000 bytes, and
  // pixels holds 64.
  EXPECT_THROW(PictureToTexture(View(40000, 1, 3, pixels), "p.png"), TextureError);
}

}  // namespace
}  // namespace texcube
