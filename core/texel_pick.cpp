#include "core/texel_pick.h"

#include <algorithm>
#include <cmath>

#include "core/face_coordinates.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Vec = std::array<double, 3>;

struct Ray {
  Vec origin;
  Vec direction;
};

// The ray through the pixel in eye space, then in the cube's own space: the
// frame's model-view is translate(0, 0, -d) * R * scale outside (d is 4, and
// 5 more from gluLookAt after a resize), mirror(z) * R inside.
Ray ModelRay(const PickScene& scene, float px, float py) {
  const double xn = 2 * (px + 0.5) / scene.width - 1;
  const double yn = 1 - 2 * (py + 0.5) / scene.height;
  const double aspect = static_cast<double>(scene.width) / scene.height;
  Vec d{xn, yn, -1};
  double distance = 4;
  if (scene.eye.kind != PickEye::Kind::StartFrustum) {
    const double fov = scene.eye.kind == PickEye::Kind::Inside ? scene.eye.fov_degrees : 40.0;
    const double half = std::tan(fov * kPi / 360);
    d = {xn * half * aspect, yn * half, -1};
    distance = scene.eye.kind == PickEye::Kind::Inside ? 0 : 9;
  }
  Vec o{0, 0, distance};
  if (scene.eye.kind == PickEye::Kind::Inside) d[2] = -d[2];
  Matrix16 m;
  RotationMatrix(m, scene.orientation);
  // The rotation's inverse is its transpose; the scale's is 1 / scale.
  const double inverse_scale = scene.eye.kind == PickEye::Kind::Inside ? 1.0 : 1.0 / scene.scale;
  const auto back = [&](const Vec& v) {
    Vec r{};
    for (int row = 0; row < 3; ++row) {
      r[row] = (m[4 * row] * v[0] + m[4 * row + 1] * v[1] + m[4 * row + 2] * v[2]) * inverse_scale;
    }
    return r;
  };
  return {back(o), back(d)};
}

struct Hit {
  Vec point;
  int axis;
  bool positive;
};

// The slab test against [-1, 1]^3: the first face the ray enters, or, from
// inside, the face it leaves by.
std::optional<Hit> MeetCube(const Ray& ray, bool inside) {
  double near = -1e300, far = 1e300;
  int near_axis = -1, far_axis = -1;
  for (int k = 0; k < 3; ++k) {
    if (ray.direction[k] == 0) {
      if (std::fabs(ray.origin[k]) > 1) return std::nullopt;
      continue;
    }
    double t0 = (-1 - ray.origin[k]) / ray.direction[k];
    double t1 = (1 - ray.origin[k]) / ray.direction[k];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > near) near = t0, near_axis = k;
    if (t1 < far) far = t1, far_axis = k;
  }
  if (near > far || far <= 0) return std::nullopt;
  const double t = inside ? far : near;
  const int axis = inside ? far_axis : near_axis;
  if (t <= 0 || axis < 0) return std::nullopt;
  Hit hit{};
  for (int k = 0; k < 3; ++k) hit.point[k] = std::clamp(ray.origin[k] + t * ray.direction[k], -1.0, 1.0);
  hit.axis = axis;
  hit.positive = hit.point[axis] > 0;
  return hit;
}

Face FaceOf(int axis, bool positive) {
  static constexpr Face kFaces[3][2] = {
      {Face::NegX, Face::PosX}, {Face::NegY, Face::PosY}, {Face::NegZ, Face::PosZ}};
  return kFaces[axis][positive ? 1 : 0];
}

// The texel nearest filtering takes at coordinate c of n texels: one copy
// clamps at its edge, tiles wrap around.
int TexelIndex(double c, int tiling, int n) {
  double f = c * tiling;
  if (tiling > 1) f -= std::floor(f);
  return std::clamp(static_cast<int>(std::floor(f * n)), 0, n - 1);
}

}  // namespace

std::optional<PickedTexel> PickTexel(const PickScene& scene, float px, float py) {
  if (scene.width <= 0 || scene.height <= 0) return std::nullopt;
  if (scene.eye.kind != PickEye::Kind::Inside && !(std::isfinite(scene.scale) && scene.scale != 0)) {
    return std::nullopt;
  }
  const auto hit = MeetCube(ModelRay(scene, px, py), scene.eye.kind == PickEye::Kind::Inside);
  if (!hit) return std::nullopt;
  const Face face = FaceOf(hit->axis, hit->positive);
  const FaceCoordinates c =
      CoordinatesOnFace(scene.mapping, face, static_cast<float>(hit->point[0]),
                        static_cast<float>(hit->point[1]), static_cast<float>(hit->point[2]));
  const int picture = scene.slots[static_cast<int>(face)];
  if (picture < 0 || picture >= kFaceCount) return std::nullopt;
  const int w = scene.sizes[picture][0];
  const int h = scene.sizes[picture][1];
  if (w <= 0 || h <= 0) return std::nullopt;
  PickedTexel texel{face, picture, TexelIndex(c.s, scene.tiling, w),
                    TexelIndex(c.t, scene.tiling, h), 0, 0};
  texel.x = texel.column;
  texel.y = h - 1 - texel.row;
  return texel;
}

}  // namespace texcube
