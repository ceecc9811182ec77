// What we rely on from Mesa's llvmpipe, to re-check on an upgrade:
// - It keeps an RGB texture in four bytes a texel, as RGBX. Nothing a GL
//   program can send matches RGBX, so every upload into it goes through
//   its per-texel conversion: 35-40 ms for 4096 x 4096 RGB texels, 13-25
//   ms for RGBA ones. RGBA texels into RGBA8 storage are a plain copy (7
//   ms), so a big RGB picture is stored as RGBA8 with its alpha all ones:
//   the sampler and the read-back give what RGB storage gives.
// - It samples RGBX a few percent faster than RGBA8 (a spinning 256 x 256
//   picture: 4.5%), so a picture of one slice (SlicedUpload::kSliceBytes)
//   or less, whose upload costs little either way, keeps RGB storage.
// - Widened here a band at a time, in a buffer that stays in the core's
//   cache, the whole upload into RGBA8 takes about 14 ms
//   (bench/slice_bench.cpp, the whole picture); bands of 64 KiB to 4 MiB
//   cost within 2 ms of each other.
#include "app/frame/rgb_upload.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/frame/sliced_upload.h"
#include "app/frame/texture_upload.h"

namespace texcube {
namespace {

constexpr std::size_t kBandBytes = std::size_t{256} << 10;
constexpr std::uint64_t kOpaquePair = 0xFF000000FF000000u;

void WidenEach(const std::uint8_t* rgb, std::uint8_t* rgba, std::size_t texels) {
  for (std::size_t i = 0; i < texels; ++i) {
    std::memcpy(rgba + 4 * i, rgb + 3 * i, 3);
    rgba[4 * i + 3] = 0xFF;
  }
}

bool StorageFits(GLint width, GLint height) {
  const StoredLevel level = LevelZero();
  return level.width == width && level.height == height &&
         level.format == RgbStorage(width, height);
}

}  // namespace

GLint RgbStorage(GLint width, GLint height) {
  const std::size_t bytes = 3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  return bytes > SlicedUpload::kSliceBytes ? GL_RGBA8 : kRgbInternalFormat;
}

// Four texels at a time as two 64-bit words, read as little-endian bytes:
// twice as fast as a texel at a time. Other byte orders take the plain loop.
void WidenRgb(const std::uint8_t* rgb, std::uint8_t* rgba, std::size_t texels) {
  std::size_t i = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  for (; i + 4 <= texels; i += 4) {
    std::uint64_t first = 0;  // r0 g0 b0 r1 g1 b1 r2 g2
    std::uint32_t rest = 0;   // b2 r3 g3 b3
    std::memcpy(&first, rgb + 3 * i, 8);
    std::memcpy(&rest, rgb + 3 * i + 8, 4);
    const std::uint64_t low = (first & 0xFFFFFF) | ((first << 8) & 0xFFFFFF00000000u) | kOpaquePair;
    const std::uint64_t high = (first >> 48) | (std::uint64_t{rest & 0xFF} << 16) |
                               ((std::uint64_t{rest} << 24) & 0xFFFFFF00000000u) | kOpaquePair;
    std::memcpy(rgba + 4 * i, &low, 8);
    std::memcpy(rgba + 4 * i + 8, &high, 8);
  }
#endif
  WidenEach(rgb + 3 * i, rgba + 4 * i, texels - i);
}

void SendRgbRows(const std::uint8_t* rgb, GLint width, GLint first_row, GLint rows,
                 std::vector<std::uint8_t>& band) {
  const std::size_t row_texels = static_cast<std::size_t>(width);
  const GLint band_rows = static_cast<GLint>(
      std::clamp<std::size_t>(kBandBytes / (4 * row_texels), 1, static_cast<std::size_t>(rows)));
  band.resize(4 * row_texels * static_cast<std::size_t>(band_rows));
  for (GLint row = 0; row < rows; row += band_rows) {
    const GLint count = std::min(band_rows, rows - row);
    WidenRgb(rgb + 3 * row_texels * static_cast<std::size_t>(row), band.data(),
             row_texels * static_cast<std::size_t>(count));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row + row, width, count, GL_RGBA,
                    GL_UNSIGNED_BYTE, band.data());
  }
}

void UploadRgb(const std::uint8_t* rgb, GLint width, GLint height) {
  if (!StorageFits(width, height)) {
    glTexImage2D(GL_TEXTURE_2D, 0, RgbStorage(width, height), width, height, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  std::vector<std::uint8_t> band;
  SendRgbRows(rgb, width, 0, height, band);
}

}  // namespace texcube
