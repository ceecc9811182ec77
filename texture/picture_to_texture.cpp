/*
 * Turns a decoded picture's rows into a tightly packed RGB image. PictureToTexture checks the view
 * first, then has ConvertRow write each source row to its mirrored place, so the picture is
 * flipped while it is converted.
 */
#include "texture/picture_to_texture.h"

#include <cstring>

#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

void ConvertRow(const std::uint8_t* in, int channels, int width, std::uint8_t* out) {
  if (channels == 3) {
    std::memcpy(out, in, 3 * static_cast<std::size_t>(width));
    return;
  }
  // With two channels in[1] is alpha, so gray takes all three outputs from in[0]; with four,
  // stepping by channels skips in[3].
  const bool gray = channels < 3;
  for (int x = 0; x < width; ++x, in += channels, out += 3) {
    out[0] = in[0];
    out[1] = gray ? in[0] : in[1];
    out[2] = gray ? in[0] : in[2];
  }
}

}  // namespace

TextureImage PictureToTexture(const PictureView& picture, const std::string& file) {
  CheckTextureSize(picture.width, picture.height, file);
  if (picture.channels < 1 || picture.channels > 4) {
    throw TextureError(file, "the decoder gave " + std::to_string(picture.channels) +
                                 " bytes per pixel; only gray, gray and alpha, RGB and RGBA are "
                                 "understood");
  }
  const std::size_t width = static_cast<std::size_t>(picture.width);
  const std::size_t height = static_cast<std::size_t>(picture.height);
  // row_bytes may exceed the pixels' own bytes: the loop below steps by it, so padding is skipped.
  if (picture.top_row == nullptr || picture.row_bytes < width * picture.channels) {
    throw TextureError(file, "the decoder gave rows shorter than the picture is wide");
  }
  TextureImage image;
  image.width = picture.width;
  image.height = picture.height;
  image.rgb.resize(3 * width * height);
  for (std::size_t y = 0; y < height; ++y) {
    // With height 3, y = 0 goes to row 2 and y = 2 to row 0.
    const std::size_t row = height - 1 - y;
    ConvertRow(picture.top_row + y * picture.row_bytes, picture.channels, picture.width,
               image.rgb.data() + 3 * width * row);
  }
  return image;
}

}  // namespace texcube
