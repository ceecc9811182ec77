/*
 * Moves float pictures between memory and the texture bound to GL_TEXTURE_2D, so the caller binds
 * first. ReadBackFloats fetches level 0 as floats. UploadExposed tone-maps floats to bytes and
 * overwrites level 0, leaving the float values unchanged for another exposure.
 */
#include "app/frame/float_texels.h"

#include <cstddef>
#include <cstdint>

#include "app/frame/gl_errors.h"
#include "app/frame/rgb_upload.h"
#include "app/frame/texture_upload.h"
#include "image/reverse_units.h"
#include "image/tone_map.h"

namespace texcube {

std::vector<float> ReadBackFloats(int width, int height, bool first_row_on_top) {
  const std::size_t row = 3 * static_cast<std::size_t>(width);
  std::vector<float> values(row * static_cast<std::size_t>(height));
  // Rows of 12-byte texels always meet the default pack alignment of 4.
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_FLOAT, values.data());
  if (first_row_on_top) {
    // The unit is one row in bytes, 256 * 3 * 4 = 3072 at width 256, so rows trade places and
    // texels stay whole.
    ReverseUnits(reinterpret_cast<std::uint8_t*>(values.data()), static_cast<std::size_t>(height),
                 row * sizeof(float));
  }
  return values;
}

bool UploadExposed(const std::vector<float>& values, int width, int height, int channels,
                   int exposure, GLint max_side) {
  const std::vector<std::uint8_t> texels = ToneMapped(values, channels, exposure);
  if (width > max_side || height > max_side) {
    return UploadTextureImage(texels, width, height, max_side, channels);
  }
  // An error left by an earlier call would make the final check report this upload as failed.
  DiscardGlErrors();
  if (channels == 3) {
    std::vector<std::uint8_t> band;
    SendRgbRows(texels.data(), width, 0, height, band);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.data());
  }
  return glGetError() == GL_NO_ERROR;
}

}  // namespace texcube
