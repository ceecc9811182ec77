/*
 * Drives the viewer's mouse handlers with presses, moves and releases and checks the ViewerState
 * they leave behind. StartInteraction has to run first, as it sets the idle state and takes the
 * client size from the window. A press records the begin point and chooses between turning and
 * scaling; a move then works out a rotation increment or a new scale factor from the distance to
 * that point. A turn only takes effect in SpinStep, which applies the last increment to the
 * orientation and draws, while a scale move draws by itself.
 */
#include "core/mouse_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "tests/core/fake_window.h"
#include "tests/trackball/float_bits.h"

namespace texcube {
namespace {

using test::FakeWindow;
using test::FromBits;

// Ties references to the fields the mouse handlers work on, so two states compare field by field.
// The result must not outlive the state passed in.
auto InteractionFields(const ViewerState& s) {
  return std::tie(s.Dragging, s.BeginX, s.BeginY, s.WindowWidth, s.WindowHeight, s.Orientation,
                  s.LastIncrement, s.MatrixDirty, s.Scaling, s.ScaleFactor, s.Spinning,
                  s.QuitRequested);
}

// Each test gets a fresh state and a window of 200 x 100, whose centre is (100, 50).
class MouseInteraction : public ::testing::Test {
 protected:
  MouseInteraction() : window(200, 100) { StartInteraction(state, window); }

  void Press(float x, float y, std::int16_t shift = 0, std::int16_t button = kLeftButton) {
    Form_MouseDown(state, button, shift, x, y);
  }
  // Passes no Shift even during a scale drag, so the tests that scale also show that the press
  // alone decides the mode.
  void Move(float x, float y) { Form_MouseMove(state, window, kLeftButton, 0, x, y); }
  void Release(float x, float y, std::int16_t button = kLeftButton) {
    Form_MouseUp(state, button, 0, x, y);
  }

  ViewerState state;
  FakeWindow window;
};

TEST_F(MouseInteraction, StartsIdleAtScaleOneWithTheIdentityRotation) {
  EXPECT_FALSE(state.Dragging || state.Spinning || state.Scaling || state.QuitRequested);
  EXPECT_EQ(state.WindowWidth, 200);
  EXPECT_EQ(state.WindowHeight, 100);
  EXPECT_TRUE(state.MatrixDirty);
  EXPECT_EQ(state.ScaleFactor, 1.0f);
  EXPECT_EQ(state.Orientation, (Float4{0, 0, 0, 1}));
}

// The left drag is still under way when the other buttons arrive, so there is a begin point, an
// increment and a spin that they could disturb.
TEST_F(MouseInteraction, RightAndMiddleButtonsChangeNothing) {
  Press(10, 10);
  Move(30, 20);
  const ViewerState before = state;
  for (std::int16_t button : {kRightButton, kMiddleButton}) {
    Press(50, 50, 0, button);
    Release(60, 60, button);
    EXPECT_EQ(InteractionFields(state), InteractionFields(before)) << button;
  }
}

// Spinning is set by a move, not by the press, so a plain click leaves nothing to turn.
TEST_F(MouseInteraction, PressAndReleaseWithoutMovingLeavesTheCubeAtRest) {
  Press(100, 50);
  Release(100, 50);
  EXPECT_FALSE(state.Spinning);
  EXPECT_FALSE(state.Dragging);
  EXPECT_EQ(state.Orientation, (Float4{0, 0, 0, 1}));
}

TEST_F(MouseInteraction, DragFromTheCentreTurnsAboutYAndKeepsSpinning) {
  Press(100, 50);
  Move(110, 50);
  Release(110, 50);
  // Exact bit patterns, so any change in the arithmetic or its rounding shows. The y part is the
  // sine of half the angle, about -0.0626, a turn of some 7.2 degrees per step; two steps give
  // -0.125 and three about -0.187.
  const Float4 increment = FromBits(0, 0xbd804071, 0, 0x3f7f7f5f);
  EXPECT_EQ(state.LastIncrement, increment);
  EXPECT_TRUE(state.Spinning);
  EXPECT_EQ(window.frames, 0) << "a rotate move does not draw";

  const Float4 spins[] = {increment, FromBits(0, 0xbe000000, 0, 0x3f7dfdfd),
                          FromBits(0, 0xbe3f5f26, 0, 0x3f7b7d5c)};
  for (int i = 0; i < 3; ++i) {
    // Cleared first, so that the flag checked below can only come from this step.
    state.MatrixDirty = false;
    SpinStep(state, window);
    EXPECT_EQ(state.Orientation, spins[i]) << i;
    EXPECT_TRUE(state.MatrixDirty);
    EXPECT_EQ(window.frames, i + 1);
  }
}

TEST_F(MouseInteraction, ANextPressStopsTheSpin) {
  Press(100, 50);
  Move(120, 40);
  Release(120, 40);
  ASSERT_TRUE(state.Spinning);
  Press(120, 40);
  EXPECT_FALSE(state.Spinning);
  EXPECT_TRUE(state.Dragging);
}

// The first move makes (130, 70) the new begin point, so the second covers no distance and gives
// the identity. The spin goes on, but without turning the cube.
TEST_F(MouseInteraction, AMoveBackOntoTheRecordedPointStopsTurningButKeepsSpinning) {
  Press(100, 50);
  Move(130, 70);
  Move(130, 70);
  EXPECT_EQ(state.LastIncrement, (Float4{0, 0, 0, 1}));
  EXPECT_TRUE(state.Spinning);
}

TEST_F(MouseInteraction, OnlyShiftAloneScales) {
  struct Case {
    std::int16_t shift;
    bool scaling;
  } const cases[] = {{0, false},
                     {kShiftMask, true},
                     {kShiftMask | kCtrlMask, false},
                     {kShiftMask | kAltMask, false},
                     {kCtrlMask, false}};
  // The cases share one state, so each press must also clear the mode and the spin that the case
  // before it left behind.
  for (const Case& c : cases) {
    Press(100, 50, c.shift);
    EXPECT_EQ(state.Scaling, c.scaling) << c.shift;
    Move(120, 50);
    EXPECT_EQ(state.Spinning, !c.scaling) << c.shift;
    Release(120, 50);
  }
}

TEST_F(MouseInteraction, ShiftDragScalesByTheFractionOfTheClientHeight) {
  Press(50, 60, kShiftMask);
  Move(50, 10);  // up by half the height
  // Each move multiplies the factor by 1 plus the travel over the height: 1 x (1 + 50/100) = 1.5.
  // The second move starts from the new BeginY, 10, and gives 1.5 x (1 - 100/100) = 0, where
  // adding would give 0.5.
  EXPECT_EQ(state.ScaleFactor, 1.5f);
  EXPECT_EQ(state.BeginY, 10);
  EXPECT_TRUE(state.MatrixDirty);
  EXPECT_EQ(window.frames, 1) << "a scale move draws at once";
  Move(50, 110);  // down by the whole height
  EXPECT_EQ(state.ScaleFactor, 0.0f);
  Release(50, 110);
  EXPECT_FALSE(state.Scaling);
  EXPECT_FALSE(state.Spinning);
}

TEST_F(MouseInteraction, MovesWithoutADragOnlyRefreshTheClientSize) {
  const ViewerState before = state;
  window.Resize(321, 123);
  // The buttons and Shift reported with a move do not start a drag; only a press does.
  Form_MouseMove(state, window, kLeftButton | kRightButton, kShiftMask, 17, 19);
  ViewerState expected = before;
  expected.WindowWidth = 321;
  expected.WindowHeight = 123;
  EXPECT_EQ(InteractionFields(state), InteractionFields(expected));
  EXPECT_EQ(window.frames, 0);
}

TEST_F(MouseInteraction, APressCoordinateBeyond16BitsSkipsOnlyItsOwnField) {
  Press(7, 9);
  Release(7, 9);
  // The first click leaves known values behind, so BeginX still being 7 shows that the field was
  // skipped and not cleared.
  Press(1e6f, 5);
  EXPECT_EQ(state.BeginX, 7);
  EXPECT_EQ(state.BeginY, 5);
  EXPECT_TRUE(state.Dragging);
}

// A move whose arithmetic cannot be done in range changes nothing at all, so
// no NaN, infinity or wrapped coordinate ever enters the state.
TEST_F(MouseInteraction, AMoveThatWouldOverflowOrDivideByZeroChangesNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  // Turning needs twice the begin point less the client size in 16 bits. 20000 doubled is 40000,
  // already above 32767; 16383 doubled is 32766 and fits, but a width of -200 makes it 32966. In
  // the last case the factor would be 301.5 x 3e38, beyond the range of a float.
  struct Case {
    const char* what;
    std::int16_t shift;
    float pressX, pressY;
    float width, height;
    float moveX, moveY;
    float scale;
  } const cases[] = {
      {"rotate, zero width", 0, 100, 50, 0, 100, 110, 50, 1},
      {"rotate, zero height", 0, 100, 50, 200, 0, 110, 50, 1},
      {"rotate, x beyond 16 bits", 0, 100, 50, 200, 100, 40000, 50, 1},
      {"rotate, y not a number", 0, 100, 50, 200, 100, 110, std::nanf(""), 1},
      {"rotate, doubled begin overflows", 0, 20000, 50, 200, 100, 110, 50, 1},
      {"rotate, numerator overflows", 0, 16383, 50, -200, 100, 110, 50, 1},
      {"rotate, client wider than 16 bits", 0, 100, 50, 40000, 100, 110, 50, 1},
      {"scale, zero height", kShiftMask, 100, 50, 200, 0, 100, 10, 1},
      {"scale, infinite y", kShiftMask, 100, 50, 200, 100, 100, -inf, 1},
      {"scale, factor overflows", kShiftMask, 100, 50, 200, 100, 100, -30000, 3e38f},
  };
  for (const Case& c : cases) {
    ViewerState s;
    FakeWindow w(200, 100);
    StartInteraction(s, w);
    s.ScaleFactor = c.scale;
    Form_MouseDown(s, kLeftButton, c.shift, c.pressX, c.pressY);
    // Resized after the press, so the bad size reaches only the move. The state still holds 200 x
    // 100, and the comparison shows that a rejected move does not store the new size either.
    w.Resize(c.width, c.height);
    const ViewerState before = s;
    Form_MouseMove(s, w, kLeftButton, c.shift, c.moveX, c.moveY);
    EXPECT_EQ(InteractionFields(s), InteractionFields(before)) << c.what;
    EXPECT_EQ(w.frames, 0) << c.what;
  }
}

TEST_F(MouseInteraction, PointsFarOutsideTheWindowStillGiveAUnitIncrement) {
  // Close to the limit but within it: -16000 doubled less the width of 200 is -32200, which 16
  // bits still hold.
  Press(-16000, 16000);
  Move(16000, -16000);
  const Float4& q = state.LastIncrement;
  for (float v : q) ASSERT_TRUE(std::isfinite(v));
  // Summed in double, so that the check's own rounding stays far below the tolerance.
  const double length = std::sqrt(double(q[0]) * q[0] + double(q[1]) * q[1] +
                                  double(q[2]) * q[2] + double(q[3]) * q[3]);
  EXPECT_NEAR(length, 1.0, 1e-6);
}

}  // namespace
}  // namespace texcube
