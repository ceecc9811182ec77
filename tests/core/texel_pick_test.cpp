// The texel pick against a brute-force march along the eye ray: the GL's
// own matrices built and inverted numerically, the ray stepped until it is
// on the cube, over a table of orientations, scales, projections and pixels.
#include "core/texel_pick.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/face_coordinates.h"
#include "trackball/trackball.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

using M4 = std::array<double, 16>;  // column-major, as GL's
using V4 = std::array<double, 4>;
constexpr double kPi = 3.14159265358979323846;

M4 Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// Element (row, c) sits at index 4 * c + row, and the sum runs over a's row and b's column.
// Applied to a vector, the product therefore does b first and a second, the order in which the
// transforms below are nested.
M4 Multiply(const M4& a, const M4& b) {
  M4 r{};
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      for (int k = 0; k < 4; ++k) r[4 * c + row] += a[4 * k + row] * b[4 * c + k];
    }
  }
  return r;
}

V4 Apply(const M4& m, const V4& v) {
  V4 r{};
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < 4; ++k) r[row] += m[4 * k + row] * v[k];
  }
  return r;
}

// Gauss-Jordan with partial pivoting.
M4 Inverse(M4 m) {
  // Every row operation done on m is repeated on inv, so once m has become the identity, inv holds
  // the inverse. There is no check for a singular matrix; the caller must pass one that can be
  // inverted.
  M4 inv = Identity();
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      // The entry of largest magnitude becomes the pivot, which avoids dividing by a zero on the
      // diagonal while a usable row lies below.
      if (std::fabs(m[4 * col + row]) > std::fabs(m[4 * col + pivot])) pivot = row;
    }
    for (int k = 0; k < 4; ++k) {
      std::swap(m[4 * k + col], m[4 * k + pivot]);
      std::swap(inv[4 * k + col], inv[4 * k + pivot]);
    }
    // Copied before the loop, because the pivot itself turns into 1 when k reaches col and the
    // later divisions still need the old value.
    const double d = m[4 * col + col];
    for (int k = 0; k < 4; ++k) {
      m[4 * k + col] /= d;
      inv[4 * k + col] /= d;
    }
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      // A copy for the same reason: this entry becomes zero at k == col.
      const double f = m[4 * col + row];
      for (int k = 0; k < 4; ++k) {
        m[4 * k + row] -= f * m[4 * k + col];
        inv[4 * k + row] -= f * inv[4 * k + col];
      }
    }
  }
  return inv;
}

// The matrix of glFrustum, listed column by column. The -1 at index 11 makes w the negated
// eye-space z, which is the later perspective divisor.
M4 Frustum(double l, double r, double b, double t, double n, double f) {
  return {2 * n / (r - l), 0, 0, 0, 0, 2 * n / (t - b), 0, 0, (r + l) / (r - l), (t + b) / (t - b),
          -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0};
}

M4 Perspective(double fovy, double aspect, double n, double f) {
  // fovy is the full vertical angle in degrees; dividing by 360 halves it and converts it to
  // radians in one step.
  const double top = n * std::tan(fovy * kPi / 360);
  return Frustum(-top * aspect, top * aspect, -top, top, n, f);
}

M4 Translate(double x, double y, double z) {
  M4 m = Identity();
  m[12] = x, m[13] = y, m[14] = z;
  return m;
}

M4 Scale(double x, double y, double z) {
  M4 m = Identity();
  m[0] = x, m[5] = y, m[10] = z;
  return m;
}

M4 Rotation(const Float4& q) {
  Matrix16 m;
  RotationMatrix(m, q);
  M4 r{};
  for (int k = 0; k < 16; ++k) r[k] = m[k];
  return r;
}

struct March {
  Face face;
  FaceCoordinates at;
};

// The frame's whole transform, inverted; the pixel's ray from the near to
// the far plane, stepped finely until it meets the cube (from inside: until
// it leaves it).
std::optional<March> MarchedPick(const PickScene& scene, float px, float py) {
  const double aspect = static_cast<double>(scene.width) / scene.height;
  M4 projection, model_view;
  const M4 r = Rotation(scene.orientation);
  const double s = scene.scale;
  switch (scene.eye.kind) {
    case PickEye::Kind::StartFrustum:
      // The cube's centre is 4 in front of the eye. At scale 1.6 a corner is 1.6 * 1.732, about
      // 2.77, from the centre, so depths of about 1.23 to 6.77 stay between the planes at 1 and 10
      // under any rotation.
      projection = Frustum(-1, 1, -1, 1, 1, 10);
      model_view = Multiply(Translate(0, 0, -4), Multiply(r, Scale(s, s, s)));
      break;
    case PickEye::Kind::Perspective:
      // The shift of -5 inside the projection adds to the model-view's -4, which puts the cube's
      // centre 9 in front of the eye.
      projection = Multiply(Perspective(40, aspect, 1, 40), Translate(0, 0, -5));
      model_view = Multiply(Translate(0, 0, -4), Multiply(r, Scale(s, s, s)));
      break;
    case PickEye::Kind::Inside:
      projection = Perspective(scene.eye.fov_degrees, aspect, 0.1, 10);
      // Mirroring z puts the +Z face in front of an unrotated eye, which looks down negative z.
      // The scale is left out: from inside, the cube keeps its size.
      model_view = Multiply(Scale(1, 1, -1), r);
      break;
  }
  // The inverse leads from clip space straight to model space, where the cube is the axis-aligned
  // box from -1 to 1 whatever its orientation and scale.
  const M4 back = Inverse(Multiply(projection, model_view));
  // The half aims at the pixel's centre: with width 325, pixel 162 gives 2 * 162.5 / 325 - 1 = 0.
  // The line for y is flipped because window rows count downwards.
  const double xn = 2 * (px + 0.5) / scene.width - 1;
  const double yn = 1 - 2 * (py + 0.5) / scene.height;
  const auto unproject = [&](double z) {
    const V4 p = Apply(back, {xn, yn, z, 1});
    return std::array<double, 3>{p[0] / p[3], p[1] / p[3], p[2] / p[3]};
  };
  const auto near = unproject(-1), far = unproject(1);
  const bool inside = scene.eye.kind == PickEye::Kind::Inside;
  // In the Perspective view the ray covers depths 1 to 40, so a step advances about 39 / 150000 =
  // 0.00026 in depth. At scale 1 that is under a hundredth of a texel, which is 2 / 64 wide.
  constexpr int kSteps = 150000;
  std::array<double, 3> last{};
  for (int k = 0; k <= kSteps; ++k) {
    std::array<double, 3> p{};
    for (int c = 0; c < 3; ++c) p[c] = near[c] + (far[c] - near[c]) * k / kSteps;
    const double extent = std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
    // From outside this stops at the first point within the cube, from inside at the first point
    // beyond it.
    if ((extent <= 1) != inside) {
      // Both choices lie within the cube, at most a step from its surface. From inside, the march
      // starts on the near plane at 0.1, well within the cube, so last has been set before it is
      // used.
      const auto& on = inside ? last : p;
      int axis = 0;
      for (int c = 1; c < 3; ++c) {
        // The coordinate of largest magnitude names the face's axis and its sign the side. On a
        // tie the earlier axis stays.
        if (std::fabs(on[c]) > std::fabs(on[axis])) axis = c;
      }
      static constexpr Face kFaces[3][2] = {
          {Face::NegX, Face::PosX}, {Face::NegY, Face::PosY}, {Face::NegZ, Face::PosZ}};
      const Face face = kFaces[axis][on[axis] > 0 ? 1 : 0];
      return March{face, CoordinatesOnFace(scene.mapping, face, float(on[0]), float(on[1]),
                                           float(on[2]))};
    }
    last = p;
  }
  return std::nullopt;
}

Float4 Turned(float p1x, float p1y, float p2x, float p2y) {
  Float4 q{};
  TrackballRotation(q, p1x, p1y, p2x, p2y);
  return q;
}

TEST(TexelPick, MeetsTheCubeWhereAFineMarchAlongTheRayDoes) {
  const Float4 orientations[] = {
      {0, 0, 0, 1}, Turned(0, 0, 0.5f, 0), Turned(0, 0, 0.3f, 0.6f), Turned(-0.4f, 0.2f, 0.7f, -0.5f)};
  const PickEye eyes[] = {{PickEye::Kind::StartFrustum, 75},
                          {PickEye::Kind::Perspective, 75},
                          {PickEye::Kind::Inside, 75},
                          {PickEye::Kind::Inside, 40}};
  constexpr int kSide = 64;
  int compared = 0;
  for (const Float4& orientation : orientations) {
    for (const PickEye& eye : eyes) {
      for (const FaceMapping mapping : {FaceMapping::Repeated, FaceMapping::CubeMap}) {
        for (const float scale : {1.0f, 1.6f}) {
          PickScene scene;
          scene.width = 325;
          scene.height = 306;
          scene.eye = eye;
          scene.orientation = orientation;
          scene.scale = scale;
          scene.mapping = mapping;
          // The larger scale also brings in tiling, so the table covers 2 x 2 copies without
          // another loop.
          scene.tiling = scale > 1 ? 2 : 1;
          scene.slots = mapping == FaceMapping::CubeMap ? FaceSlots{0, 1, 2, 3, 4, 5} : FaceSlots{};
          scene.sizes.fill({kSide, kSide});
          for (const auto& pixel : {std::array<float, 2>{162, 153}, {140, 120}, {200, 180},
                                    {100, 170}, {250, 60}, {5, 5}}) {
            SCOPED_TRACE(::testing::Message() << "eye " << int(eye.kind) << " fov " << eye.fov_degrees
                                              << " mapping " << int(mapping) << " scale " << scale
                                              << " pixel " << pixel[0] << "," << pixel[1]);
            const auto picked = PickTexel(scene, pixel[0], pixel[1]);
            const auto marched = MarchedPick(scene, pixel[0], pixel[1]);
            // Fatal on purpose: past this line a pick implies a march, so both can be
            // dereferenced. Pixel (5, 5) misses the cube from either outside eye, and there both
            // must be empty.
            ASSERT_EQ(picked.has_value(), marched.has_value());
            if (!picked) continue;
            EXPECT_EQ(picked->face, marched->face);
            // The march's texel, unless it lies within a step of a texel's edge.
            const auto texel = [&](float c) {
              // With tiling 2, a coordinate of 0.7 becomes 1.4, then 0.4 within its copy; 0.4 * 64
              // = 25.6 is column 25 with 0.6 as the part. The min keeps a coordinate of exactly 1
              // in column 63 when there is one copy.
              double f = c * scene.tiling;
              if (scene.tiling > 1) f -= std::floor(f);
              return std::pair<int, double>(std::min(kSide - 1, int(std::floor(f * kSide))),
                                            f * kSide - std::floor(f * kSide));
            };
            const auto [column, column_part] = texel(marched->at.s);
            const auto [row, row_part] = texel(marched->at.t);
            // The margin of 0.02 is wider than the march's error, so a skipped pixel says nothing
            // about the texel. Its face has already been compared.
            if (column_part < 0.02 || column_part > 0.98 || row_part < 0.02 || row_part > 0.98) {
              continue;
            }
            EXPECT_EQ(picked->column, column);
            EXPECT_EQ(picked->row, row);
            EXPECT_EQ(picked->y, kSide - 1 - row) << "y counts from the top";
            ++compared;
          }
        }
      }
    }
  }
  // Without this count the test would still pass if the margin skipped every pixel.
  EXPECT_GT(compared, 100) << "most pixels are well inside a texel";
}

TEST(TexelPick, OffTheCubeThereIsNothing) {
  PickScene scene;
  scene.width = 325;
  scene.height = 306;
  scene.sizes = {{4, 4}};
  EXPECT_FALSE(PickTexel(scene, 2, 2)) << "a corner of the window, outside the cube";
  EXPECT_TRUE(PickTexel(scene, 162, 153));
  // Checked without the march, since a zero scale leaves a matrix that has no inverse.
  scene.scale = 0;
  EXPECT_FALSE(PickTexel(scene, 162, 153)) << "a cube scaled to nothing";
}

}  // namespace
}  // namespace texcube
