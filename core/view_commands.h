#pragma once

#include "core/viewer_state.h"
#include "core/viewer_window.h"

// What the keys and the wheel do to the view. Each command that changes the
// view marks the matrix dirty and draws a frame at once, as a scale drag does.
namespace texcube {

// The per-notch factor of the wheel and the +/- keys.
constexpr float kScaleStep = 1.1f;
// Degrees an arrow key turns the cube, and with Shift.
constexpr float kTurnDegrees = 15.0f;
constexpr float kFineTurnDegrees = 1.0f;

// Orientation the identity, scale 1, spin stopped: the view at start-up.
// Also the way back from a scale a Shift+drag took to zero or below.
void ResetView(ViewerState& s, ViewerWindow& w);

// Screen axes of a turn. Turning Right moves the front face the way a
// rightward drag does; Up the way an upward drag does.
enum class TurnDirection { Left, Right, Up, Down };

// Composes a turn of degrees about the screen's vertical (Left, Right) or
// horizontal (Up, Down) axis onto Orientation, the way a spin step composes
// a drag increment. The spin, if any, goes on; LastIncrement is untouched.
void Turn(ViewerState& s, ViewerWindow& w, TurnDirection direction, float degrees);

// Multiplies the scale by kScaleStep per notch (positive notches) or divides
// by it (negative). A notch that would make the scale infinite or NaN is not
// applied, nor any after it; nothing at all changes when no notch applies.
void ScaleByNotches(ViewerState& s, ViewerWindow& w, int notches);

}  // namespace texcube
