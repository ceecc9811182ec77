/*
 * Drives the keyboard and wheel commands on a ViewerState and a fake window that counts frames.
 * The fixture starts from the initial view, and a simulated drag gives the tests a spinning,
 * rotated cube to compare with. Turns are judged by where RotationMatrix sends model points,
 * scales by exact float values. Along with the result, the tests check that a command that changes
 * something marks the matrix dirty and draws one frame.
 */
#include "core/view_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/mouse_interaction.h"
#include "tests/core/fake_window.h"
#include "trackball/trackball.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

using test::FakeWindow;

using Point = std::array<double, 3>;

// Where the model point p lands in eye space under the orientation, the way
// the renderer multiplies RotationMatrix onto the model-view.
Point OnScreen(const Float4& orientation, const Point& p) {
  Matrix16 m;
  RotationMatrix(m, orientation);
  Point r{};
  for (int row = 0; row < 3; ++row) {
    // The matrix is column-major, so a row's entries are four apart. For the front centre (0, 0,
    // 1) the result is simply the third column.
    r[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2];
  }
  return r;
}

constexpr Point kFrontCentre{0, 0, 1};

class ViewCommands : public ::testing::Test {
 protected:
  ViewCommands() : window(200, 100) { StartInteraction(state, window); }

  // A left drag from the centre by (dx, dy) pixels, then one spin step.
  void DragBy(float dx, float dy) {
    // (100, 50) is the middle of the 200 x 100 window. The button goes up where the move ended,
    // which leaves the cube spinning.
    Form_MouseDown(state, kLeftButton, 0, 100, 50);
    Form_MouseMove(state, window, kLeftButton, 0, 100 + dx, 50 + dy);
    Form_MouseUp(state, kLeftButton, 0, 100 + dx, 50 + dy);
    SpinStep(state, window);
  }

  ViewerState state;
  FakeWindow window;
};

TEST_F(ViewCommands, ResetBringsBackTheStartAfterASpinAndAnyScale) {
  for (float scale : {2.5f, 0.0f, -0.75f}) {
    DragBy(30, 10);
    ASSERT_TRUE(state.Spinning);
    state.ScaleFactor = scale;  // where a Shift+drag may leave it
    // Cleared so that the check below can only pass if ResetView sets it. The frame count is
    // likewise taken as a difference, because the drag may have drawn.
    state.MatrixDirty = false;
    const int frames = window.frames;
    ResetView(state, window);
    EXPECT_EQ(state.Orientation, (Float4{0, 0, 0, 1}));
    EXPECT_EQ(state.ScaleFactor, 1.0f);
    EXPECT_FALSE(state.Spinning);
    EXPECT_TRUE(state.MatrixDirty);
    EXPECT_EQ(window.frames, frames + 1);
  }
}

TEST_F(ViewCommands, ArrowTurnsMoveTheFrontFaceTheWayADragDoes) {
  const struct {
    TurnDirection direction;
    float dx, dy;  // the drag in pixels, y down
    int axis;      // screen axis the front face moves along
  } cases[] = {
      {TurnDirection::Right, 20, 0, 0},
      {TurnDirection::Left, -20, 0, 0},
      {TurnDirection::Up, 0, -20, 1},
      {TurnDirection::Down, 0, 20, 1},
  };
  for (const auto& c : cases) {
    StartInteraction(state, window);
    DragBy(c.dx, c.dy);
    const double dragged = OnScreen(state.Orientation, kFrontCentre)[c.axis];
    // Back to the start, so that the turn and the drag set out from the same orientation.
    StartInteraction(state, window);
    Turn(state, window, c.direction, kTurnDegrees);
    const Point turned = OnScreen(state.Orientation, kFrontCentre);
    // A positive product means that both moved the face to the same side. The amounts differ,
    // since the drag's angle depends on its length.
    EXPECT_GT(dragged * turned[c.axis], 0) << "direction " << static_cast<int>(c.direction);
    // The front centre is at distance 1 from the axis, so a turn of 15 degrees moves it by sin 15,
    // about 0.259.
    EXPECT_NEAR(std::abs(turned[c.axis]), std::sin(15 * M_PI / 180), 1e-6);
  }
}

// About the screen's axes whatever the orientation: a turn keeps every
// point's coordinate along the axis and turns the other two by the angle.
TEST_F(ViewCommands, TurnsAreAboutTheScreensAxesAfterAnyOrientation) {
  DragBy(37, -23);
  const struct {
    TurnDirection direction;
    float degrees;
    int kept, from, to;  // the axis turned about; the turn takes from towards to
  } cases[] = {
      {TurnDirection::Right, kTurnDegrees, 1, 2, 0},
      {TurnDirection::Up, kFineTurnDegrees, 0, 2, 1},
      {TurnDirection::Left, kFineTurnDegrees, 1, 0, 2},
      {TurnDirection::Down, kTurnDegrees, 0, 1, 2},
  };
  // No coordinate is zero, so the point is off every model axis and a turn about a wrong axis
  // would show.
  const Point p{1, -1, 1};
  for (const auto& c : cases) {
    // The orientation is not reset between cases: each turn starts from where the one before
    // ended.
    const Point before = OnScreen(state.Orientation, p);
    Turn(state, window, c.direction, c.degrees);
    const Point after = OnScreen(state.Orientation, p);
    EXPECT_NEAR(after[c.kept], before[c.kept], 1e-5);
    // The difference of two atan2 values is the angle turned as long as the point does not cross
    // the cut at 180 degrees between them. Another drag or point must keep clear of it, or the
    // result is off by a full turn.
    const double angle = std::atan2(after[c.to], after[c.from]) -
                         std::atan2(before[c.to], before[c.from]);
    EXPECT_NEAR(angle, c.degrees * M_PI / 180, 1e-5) << static_cast<int>(c.direction);
  }
}

TEST_F(ViewCommands, ATurnIsComposedLikeASpinStepAndLeavesTheSpinAlone) {
  DragBy(15, 5);
  ASSERT_TRUE(state.Spinning);
  const Float4 increment = state.LastIncrement;
  Float4 expected = state.Orientation;
  Float4 axis{1, 0, 0, 0};
  Float4 turn{};
  // The angle is computed in double and then narrowed. The comparison below is exact, so the
  // expected value has to go through the same roundings, in the same order, as the command.
  AxisToQuaternion(axis, static_cast<float>(15 * 3.14159265358979 / 180), turn);
  // The turn comes first and the orientation second; swapping them would turn about the cube's own
  // axes instead of the screen's.
  ComposeRotations(turn, expected, expected);
  state.MatrixDirty = false;
  const int frames = window.frames;

  Turn(state, window, TurnDirection::Up, kTurnDegrees);
  EXPECT_EQ(state.Orientation, expected) << "bit for bit";
  EXPECT_TRUE(state.Spinning);
  EXPECT_EQ(state.LastIncrement, increment);
  EXPECT_TRUE(state.MatrixDirty);
  EXPECT_EQ(window.frames, frames + 1);

  state.Spinning = false;
  Turn(state, window, TurnDirection::Left, kFineTurnDegrees);
  EXPECT_FALSE(state.Spinning) << "a turn starts no spin";
}

TEST_F(ViewCommands, TwentyFourTurnsMakeAFullTurnAndKeepTheQuaternionUnit) {
  for (int i = 0; i < 24; ++i) Turn(state, window, TurnDirection::Down, kTurnDegrees);
  const Float4& q = state.Orientation;
  // 24 * 15 = 360 degrees. A quaternion holds half the angle, so w goes to cos 180 = -1, which is
  // the same orientation as +1; hence the absolute value.
  EXPECT_NEAR(std::abs(q[3]), 1.0, 1e-5);
  EXPECT_NEAR(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1.0, 1e-5);
}

TEST_F(ViewCommands, EachNotchScalesByTheStepAndDrawsOnce) {
  const struct {
    float from;
    int notches;
    float to;
  } cases[] = {
      {1.0f, 1, 1.1f},
      {1.0f, -1, 1.0f / 1.1f},
      {1.0f, 3, 1.0f * 1.1f * 1.1f * 1.1f},
      {2.0f, -2, 2.0f / 1.1f / 1.1f},
      {-0.5f, 1, -0.5f * 1.1f},  // a scale below zero stays as the drag made it
  };
  for (const auto& c : cases) {
    state.ScaleFactor = c.from;
    state.MatrixDirty = false;
    const int frames = window.frames;
    ScaleByNotches(state, window, c.notches);
    // Exact equality holds because the expected values are also built notch by notch: up
    // multiplies by 1.1f and down divides by it. A power, or a multiplication by the reciprocal,
    // could differ in the last bit.
    EXPECT_EQ(state.ScaleFactor, c.to) << c.from << " by " << c.notches;
    EXPECT_TRUE(state.MatrixDirty);
    EXPECT_EQ(window.frames, frames + 1);
  }
}

TEST_F(ViewCommands, NothingNonFiniteEntersTheScale) {
  // One notch gives 1.1 / 1.2, about 0.917 of the largest float; a second would give about 1.008
  // of it and overflow. So one of the five notches below takes effect, and the call after them
  // changes nothing.
  const float big = std::numeric_limits<float>::max() / 1.2f;
  state.ScaleFactor = big;
  ScaleByNotches(state, window, 5);
  EXPECT_EQ(state.ScaleFactor, big * 1.1f) << "the notches that fit apply";
  state.MatrixDirty = false;
  const int frames = window.frames;
  ScaleByNotches(state, window, 1);
  EXPECT_EQ(state.ScaleFactor, big * 1.1f);
  EXPECT_FALSE(state.MatrixDirty);
  EXPECT_EQ(window.frames, frames) << "no change, no frame";

  state.ScaleFactor = 0.0f;
  ScaleByNotches(state, window, 3);
  EXPECT_EQ(state.ScaleFactor, 0.0f) << "zero stays zero; Home is the way back";
  ScaleByNotches(state, window, 0);
  // Neither three notches on a zero scale nor zero notches has drawn a frame since the count was
  // taken.
  EXPECT_EQ(window.frames, frames);
}

}  // namespace
}  // namespace texcube
