// What we rely on from Mesa's llvmpipe, to re-check on an upgrade:
// - It keeps an RGB texture in four bytes a texel. RGB texels go into that
//   through its per-texel format conversion (32 ms for 4096 x 4096), RGBA
//   ones at the speed of a copy (13 ms). An RGB texture drops the alpha, so
//   the texels it stores are the same either way.
// - Widened here a band at a time, in a buffer that stays in the core's
//   cache, the whole upload takes about 20 ms (bench/slice_bench.cpp, the
//   whole picture); bands of 64 KiB to 4 MiB cost within 2 ms of each other.
#include "app/frame/rgb_upload.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace texcube {
namespace {

constexpr std::size_t kBandBytes = std::size_t{256} << 10;
constexpr GLint kRgbInternalFormat = 3;

// Each texel but the last is read as four bytes, the fourth its
// neighbour's, so that the copy is one load and one store.
void Widen(const std::uint8_t* rgb, std::uint8_t* rgba, std::size_t texels) {
  for (std::size_t i = 0; i + 1 < texels; ++i) {
    std::memcpy(rgba + 4 * i, rgb + 3 * i, 4);
    rgba[4 * i + 3] = 0xFF;
  }
  const std::size_t last = texels - 1;
  std::memcpy(rgba + 4 * last, rgb + 3 * last, 3);
  rgba[4 * last + 3] = 0xFF;
}

GLint LevelZero(GLenum which) {
  GLint value = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, which, &value);
  return value;
}

bool StorageFits(GLint width, GLint height) {
  return LevelZero(GL_TEXTURE_WIDTH) == width && LevelZero(GL_TEXTURE_HEIGHT) == height &&
         LevelZero(GL_TEXTURE_INTERNAL_FORMAT) == kRgbInternalFormat;
}

}  // namespace

void UploadRgb(const std::uint8_t* rgb, GLint width, GLint height) {
  if (!StorageFits(width, height)) {
    glTexImage2D(GL_TEXTURE_2D, 0, kRgbInternalFormat, width, height, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  const std::size_t row_texels = static_cast<std::size_t>(width);
  const GLint band_rows = static_cast<GLint>(
      std::clamp<std::size_t>(kBandBytes / (4 * row_texels), 1, static_cast<std::size_t>(height)));
  std::vector<std::uint8_t> band(4 * row_texels * static_cast<std::size_t>(band_rows));
  for (GLint row = 0; row < height; row += band_rows) {
    const GLint rows = std::min(band_rows, height - row);
    Widen(rgb + 3 * row_texels * static_cast<std::size_t>(row), band.data(),
          row_texels * static_cast<std::size_t>(rows));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.data());
  }
}

}  // namespace texcube
