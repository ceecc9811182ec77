#include "image/panorama.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "image/core_bands.h"
#include "image/float_picture.h"

namespace texcube {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The upright face picture's (u, v), 0..1 left to right and bottom to top,
// as a point on the cube, the way the faces fold.
Direction OnFace(int face, double u, double v) {
  const double a = 2 * u - 1;
  const double b = 2 * v - 1;
  switch (face) {
    case 0: return {1, b, -a};    // +X: its left edge meets +Z
    case 1: return {-1, b, a};    // -X: its right edge meets +Z
    case 2: return {a, 1, -b};    // +Y: its bottom edge meets +Z
    case 3: return {a, -1, b};    // -Y: its top edge meets +Z
    case 4: return {a, b, 1};     // +Z
    default: return {-a, b, -1};  // -Z: its left edge meets +X
  }
}

// atan2 to about 1e-5 radians, a hundredth of a texel of a 8192-wide
// panorama: an odd minimax polynomial on [0, 1] for atan of the smaller over
// the larger magnitude, then the octant. The library's atan2 costs several
// times as much, and the resampling is two of them a texel.
float FastAtan2(float y, float x) {
  const float ax = std::fabs(x);
  const float ay = std::fabs(y);
  const float larger = std::max(ax, ay);
  if (larger == 0.0f) return 0.0f;
  const float r = std::min(ax, ay) / larger;
  const float r2 = r * r;
  float angle = r * (0.99997726f +
                     r2 * (-0.33262347f +
                           r2 * (0.19354346f + r2 * (-0.11643287f +
                                                     r2 * (0.05265332f + r2 * -0.01172120f)))));
  constexpr float kHalfPi = static_cast<float>(kPi / 2);
  constexpr float kPiF = static_cast<float>(kPi);
  if (ay > ax) angle = kHalfPi - angle;
  if (x < 0.0f) angle = kPiF - angle;
  return y < 0.0f ? -angle : angle;
}

// A bilinear sample as the value kept: bytes rounded to the nearest,
// floats as they are.
void Keep(float sample, std::uint8_t& out) { out = static_cast<std::uint8_t>(sample + 0.5f); }
void Keep(float sample, float& out) { out = sample; }

// Bilinear samples of the panorama's values (its bytes or its floats, n a
// texel, bottom row first), wrapping around in longitude and clamped at the
// poles. Single precision: a texel of an 8192-wide panorama is 7.7e-4
// radians, far above float's rounding, and it halves the cost of the
// arctangents that dominate the resampling.
template <typename Value>
struct Sampler {
  const Value* values;
  int width;
  int height;
  int channels;

  const Value* Texel(int column, int row_from_top) const {
    const int w = width;
    if (column < 0) column += w;
    if (column >= w) column -= w;
    row_from_top = std::clamp(row_from_top, 0, height - 1);
    const int row = height - 1 - row_from_top;
    return &values[static_cast<std::size_t>(channels) * (static_cast<std::size_t>(row) * w + column)];
  }

  void Bilinear(float x, float y, Value* out) const {
    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float fx = x - x0;
    const float fy = y - y0;
    const int c = static_cast<int>(x0);
    const int r = static_cast<int>(y0);
    const Value* p00 = Texel(c, r);
    const Value* p10 = Texel(c + 1, r);
    const Value* p01 = Texel(c, r + 1);
    const Value* p11 = Texel(c + 1, r + 1);
    for (int k = 0; k < channels; ++k) {
      const float top = p00[k] + (p10[k] - p00[k]) * fx;
      const float bottom = p01[k] + (p11[k] - p01[k]) * fx;
      Keep(top + (bottom - top) * fy, out[k]);
    }
  }

  // Where direction d falls, as PanoramaPoint computes it.
  void Sample(float dx, float dy, float dz, Value* out) const {
    constexpr float kInverseTwoPi = static_cast<float>(1 / (2 * kPi));
    constexpr float kInversePi = static_cast<float>(1 / kPi);
    const float longitude = FastAtan2(dx, dz);
    const float latitude = FastAtan2(dy, std::sqrt(dx * dx + dz * dz));
    Bilinear((longitude * kInverseTwoPi + 0.5f) * width - 0.5f,
             (0.5f - latitude * kInversePi) * height - 0.5f, out);
  }
};

// Rows first to last (from the top) of a side x side face's values.
template <typename Value>
void ResampleRows(const Sampler<Value>& sampler, std::vector<Value>& face, int face_index,
                  int side, int first, int last) {
  const int n = sampler.channels;
  for (int row = first; row < last; ++row) {
    Value* out = &face[static_cast<std::size_t>(n) * (side - 1 - row) * side];
    for (int column = 0; column < side; ++column, out += n) {
      const Direction d = FaceTexelDirection(face_index, column, row, side);
      sampler.Sample(static_cast<float>(d[0]), static_cast<float>(d[1]),
                     static_cast<float>(d[2]), out);
    }
  }
}

// The six faces' values, side x side each, bottom row first.
template <typename Value>
std::vector<std::vector<Value>> ResampleValues(const Sampler<Value>& sampler, int side,
                                               int threads) {
  std::vector<std::vector<Value>> faces(6);
  for (std::vector<Value>& face : faces) {
    face.resize(static_cast<std::size_t>(sampler.channels) * side * side);
  }
  // Bands of rows of all six faces, one band a core.
  const int total = 6 * side;
  InCoreBands(total, threads, [&](std::int64_t first_row, std::int64_t last_row) {
    const int last = static_cast<int>(last_row);
    for (int at = static_cast<int>(first_row); at < last;) {
      const int face = at / side;
      const int end = std::min(last, (face + 1) * side);
      ResampleRows(sampler, faces[face], face, side, at - face * side, end - face * side);
      at = end;
    }
  });
  return faces;
}

}  // namespace

Direction FaceTexelDirection(int face, int column, int row, int side) {
  const double u = (column + 0.5) / side;
  const double v = 1 - (row + 0.5) / side;
  return OnFace(face, u, v);
}

std::array<double, 2> PanoramaPoint(const Direction& d, int width, int height) {
  const double longitude = std::atan2(d[0], d[2]);
  const double latitude = std::atan2(d[1], std::hypot(d[0], d[2]));
  return {(longitude / (2 * kPi) + 0.5) * width - 0.5, (0.5 - latitude / kPi) * height - 0.5};
}

std::vector<TextureImage> ResamplePanorama(const TextureImage& panorama, int side,
                                           int threads) {
  const int w = panorama.width, h = panorama.height, n = panorama.channels;
  std::vector<TextureImage> faces;
  // Float values are resampled themselves, and each face shows its own at
  // exposure 0: the bytes of the panorama are already clamped.
  if (panorama.is_hdr()) {
    const Sampler<float> floats{panorama.hdr->data(), w, h, n};
    for (std::vector<float>& values : ResampleValues(floats, side, threads)) {
      faces.push_back(FloatPicture(side, side, n, std::move(values)));
    }
    return faces;
  }
  const Sampler<std::uint8_t> bytes{panorama.texels.data(), w, h, n};
  for (std::vector<std::uint8_t>& texels : ResampleValues(bytes, side, threads)) {
    faces.emplace_back(side, side, std::move(texels), n);
  }
  return faces;
}

}  // namespace texcube
