#include "image/panorama.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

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

// One channel value of the panorama at row r (clamped) and column c (wrapped).
struct Sampler {
  const TextureImage& picture;

  const std::uint8_t* Texel(int column, int row_from_top) const {
    const int w = picture.width;
    column = ((column % w) + w) % w;
    row_from_top = std::clamp(row_from_top, 0, picture.height - 1);
    const int row = picture.height - 1 - row_from_top;
    return &picture.rgb[3 * (static_cast<std::size_t>(row) * w + column)];
  }

  void Bilinear(double x, double y, std::uint8_t* out) const {
    const double x0 = std::floor(x);
    const double y0 = std::floor(y);
    const double fx = x - x0;
    const double fy = y - y0;
    const int c = static_cast<int>(x0);
    const int r = static_cast<int>(y0);
    const std::uint8_t* p00 = Texel(c, r);
    const std::uint8_t* p10 = Texel(c + 1, r);
    const std::uint8_t* p01 = Texel(c, r + 1);
    const std::uint8_t* p11 = Texel(c + 1, r + 1);
    for (int k = 0; k < 3; ++k) {
      const double top = p00[k] + (p10[k] - p00[k]) * fx;
      const double bottom = p01[k] + (p11[k] - p01[k]) * fx;
      out[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
    }
  }
};

void ResampleRows(const Sampler& sampler, TextureImage& face, int face_index, int first,
                  int last) {
  const int side = face.width;
  for (int row = first; row < last; ++row) {
    std::uint8_t* out = &face.rgb[3 * static_cast<std::size_t>(side - 1 - row) * side];
    for (int column = 0; column < side; ++column, out += 3) {
      const auto point = PanoramaPoint(FaceTexelDirection(face_index, column, row, side),
                                       sampler.picture.width, sampler.picture.height);
      sampler.Bilinear(point[0], point[1], out);
    }
  }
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

std::vector<TextureImage> ResamplePanorama(const TextureImage& panorama, int side) {
  std::vector<TextureImage> faces(6);
  for (TextureImage& face : faces) {
    face.width = side;
    face.height = side;
    face.rgb.resize(3 * static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  }
  const Sampler sampler{panorama};
  // Bands of rows of all six faces, one band a core.
  const int bands = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int total = 6 * side;
  std::vector<std::thread> workers;
  for (int band = 0; band < bands; ++band) {
    const int first = total * band / bands;
    const int last = total * (band + 1) / bands;
    workers.emplace_back([&, first, last] {
      for (int at = first; at < last;) {
        const int face = at / side;
        const int end = std::min(last, (face + 1) * side);
        ResampleRows(sampler, faces[face], face, at - face * side, end - face * side);
        at = end;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return faces;
}

}  // namespace texcube
