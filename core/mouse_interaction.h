#pragma once

#include <cstdint>

#include "core/viewer_state.h"
#include "core/viewer_window.h"

// The mouse gestures of the viewer: a left drag turns the cube (and leaves it
// spinning), a left drag with Shift alone scales it.
namespace texcube {

// Buttons, as the handlers receive them.
constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;
constexpr std::int16_t kMiddleButton = 4;
// Modifier mask bits.
constexpr std::int16_t kShiftMask = 1;
constexpr std::int16_t kCtrlMask = 2;
constexpr std::int16_t kAltMask = 4;

// The start-up values of the interaction state: flags cleared, the client
// size read, scale 1, matrix dirty, orientation the identity rotation.
void StartInteraction(ViewerState& s, const ViewerWindow& w);

// X, Y are client pixels, x right and y down from the top-left corner.
void Form_MouseDown(ViewerState& s, std::int16_t Button, std::int16_t Shift, float X, float Y);
void Form_MouseUp(ViewerState& s, std::int16_t Button, std::int16_t Shift, float X, float Y);
// Button and Shift are ignored: a move goes by the drag flags alone.
// A move whose arithmetic would leave 16 bits, divide by a zero client size
// or make the scale non-finite changes nothing at all.
void Form_MouseMove(ViewerState& s, ViewerWindow& w, std::int16_t Button, std::int16_t Shift,
                    float X, float Y);

// One pass of the spin: Orientation := LastIncrement composed onto it, then a frame.
void SpinStep(ViewerState& s, ViewerWindow& w);

}  // namespace texcube
