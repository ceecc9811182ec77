#include "core/view_commands.h"

#include <cmath>

#include "trackball/trackball.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

constexpr double kPi = 3.14159265358979;

// The axis a drag in that direction would give: the trackball's axis is
// p2 x p1, so a drag to the right turns about -y and a drag up about +x.
Float4 TurnAxis(TurnDirection direction) {
  switch (direction) {
    case TurnDirection::Left:
      return {0.0f, 1.0f, 0.0f, 0.0f};
    case TurnDirection::Right:
      return {0.0f, -1.0f, 0.0f, 0.0f};
    case TurnDirection::Up:
      return {1.0f, 0.0f, 0.0f, 0.0f};
    case TurnDirection::Down:
      break;
  }
  return {-1.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace

void ResetView(ViewerState& s, ViewerWindow& w) {
  TrackballRotation(s.Orientation, 0.0f, 0.0f, 0.0f, 0.0f);
  s.ScaleFactor = 1.0f;
  s.Spinning = false;
  s.MatrixDirty = true;
  w.DrawFrame();
}

void Turn(ViewerState& s, ViewerWindow& w, TurnDirection direction, float degrees) {
  Float4 axis = TurnAxis(direction);
  Float4 increment{};
  AxisToQuaternion(axis, static_cast<float>(degrees * kPi / 180.0), increment);
  ComposeRotations(increment, s.Orientation, s.Orientation);
  s.MatrixDirty = true;
  w.DrawFrame();
}

void ScaleByNotches(ViewerState& s, ViewerWindow& w, int notches) {
  float scale = s.ScaleFactor;
  for (int n = 0; n < notches; ++n) {
    const float next = scale * kScaleStep;
    if (!std::isfinite(next)) break;
    scale = next;
  }
  for (int n = 0; n > notches; --n) {
    const float next = scale / kScaleStep;
    if (!std::isfinite(next)) break;
    scale = next;
  }
  if (scale == s.ScaleFactor) return;
  s.ScaleFactor = scale;
  s.MatrixDirty = true;
  w.DrawFrame();
}

}  // namespace texcube
