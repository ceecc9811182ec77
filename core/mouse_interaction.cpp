#include "core/mouse_interaction.h"

#include <cmath>
#include <optional>

#include "core/pixel_rounding.h"
#include "trackball/trackball.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

struct ClientSize {
  std::int16_t width;
  std::int16_t height;
};

std::optional<ClientSize> ReadClientSize(const ViewerWindow& w) {
  const auto height = RoundToInt16(w.ClientHeight());
  const auto width = RoundToInt16(w.ClientWidth());
  if (!height || !width) return std::nullopt;
  return ClientSize{*width, *height};
}

struct Point16 {
  std::int16_t x;
  std::int16_t y;
};

std::optional<Point16> RoundPoint(float X, float Y) {
  const auto x = RoundToInt16(X);
  const auto y = RoundToInt16(Y);
  if (!x || !y) return std::nullopt;
  return Point16{*x, *y};
}

// The scale drag: moving up by a whole client height doubles the factor,
// moving down by one sets it to zero; there is no clamp.
void ScaleMove(ViewerState& s, ViewerWindow& w, ClientSize size, float X, float Y) {
  const auto point = RoundPoint(X, Y);
  if (!point || size.height == 0) return;
  const float factor = (static_cast<float>(s.BeginY) - Y) / static_cast<float>(size.height) + 1.0f;
  const float scale = factor * s.ScaleFactor;
  if (!std::isfinite(scale)) return;
  s.WindowWidth = size.width;
  s.WindowHeight = size.height;
  s.ScaleFactor = scale;
  s.BeginX = point->x;
  s.BeginY = point->y;
  s.MatrixDirty = true;
  w.DrawFrame();
}

// Maps the recorded point to -1..1 (y up); the numerators are 16-bit sums.
std::optional<float> MapBeginX(std::int16_t beginX, std::int16_t width) {
  const auto twice = CheckedDouble16(beginX);
  if (!twice) return std::nullopt;
  const auto numerator = CheckedSubtract16(*twice, width);
  if (!numerator) return std::nullopt;
  return static_cast<float>(*numerator) / static_cast<float>(width);
}

std::optional<float> MapBeginY(std::int16_t beginY, std::int16_t height) {
  const auto twice = CheckedDouble16(beginY);
  if (!twice) return std::nullopt;
  const auto numerator = CheckedSubtract16(height, *twice);
  if (!numerator) return std::nullopt;
  return static_cast<float>(*numerator) / static_cast<float>(height);
}

void RotateMove(ViewerState& s, ClientSize size, float X, float Y) {
  const auto point = RoundPoint(X, Y);
  if (!point || size.width == 0 || size.height == 0) return;
  const auto p1x = MapBeginX(s.BeginX, size.width);
  const auto p1y = MapBeginY(s.BeginY, size.height);
  if (!p1x || !p1y) return;
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  const float p2x = (2.0f * X - w) / w;
  const float p2y = (h - 2.0f * Y) / h;
  s.WindowWidth = size.width;
  s.WindowHeight = size.height;
  TrackballRotation(s.LastIncrement, *p1x, *p1y, p2x, p2y);
  s.BeginX = point->x;
  s.BeginY = point->y;
  s.Spinning = true;
}

}  // namespace

void StartInteraction(ViewerState& s, const ViewerWindow& w) {
  s.Dragging = false;
  s.Spinning = false;
  s.QuitRequested = false;
  // A size beyond 16 bits cannot be stored; the field keeps its value and
  // the first move refreshes it.
  if (const auto h = RoundToInt16(w.ClientHeight())) s.WindowHeight = *h;
  if (const auto wd = RoundToInt16(w.ClientWidth())) s.WindowWidth = *wd;
  s.MatrixDirty = true;
  s.Scaling = false;
  s.ScaleFactor = 1.0f;
  TrackballRotation(s.Orientation, 0.0f, 0.0f, 0.0f, 0.0f);
}

void Form_MouseDown(ViewerState& s, std::int16_t Button, std::int16_t Shift, float X, float Y) {
  if (Button != kLeftButton) return;
  s.Spinning = false;
  s.Dragging = true;
  // A coordinate that does not round into 16 bits skips only its own field.
  if (const auto x = RoundToInt16(X)) s.BeginX = *x;
  if (const auto y = RoundToInt16(Y)) s.BeginY = *y;
  // Shift with Ctrl or Alt is a rotate drag.
  s.Scaling = (Shift == kShiftMask);
}

void Form_MouseUp(ViewerState& s, std::int16_t Button, std::int16_t /*Shift*/, float /*X*/,
                  float /*Y*/) {
  if (Button != kLeftButton) return;
  s.Dragging = false;
  s.Scaling = false;
}

void Form_MouseMove(ViewerState& s, ViewerWindow& w, std::int16_t /*Button*/,
                    std::int16_t /*Shift*/, float X, float Y) {
  const auto size = ReadClientSize(w);
  if (!size) return;
  if (s.Scaling) {
    ScaleMove(s, w, *size, X, Y);
  } else if (s.Dragging) {
    RotateMove(s, *size, X, Y);
  } else {
    s.WindowWidth = size->width;
    s.WindowHeight = size->height;
  }
}

void SpinStep(ViewerState& s, ViewerWindow& w) {
  ComposeRotations(s.LastIncrement, s.Orientation, s.Orientation);
  s.MatrixDirty = true;
  w.DrawFrame();
}

}  // namespace texcube
