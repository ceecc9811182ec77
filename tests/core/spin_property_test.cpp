#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/mouse_interaction.h"
#include "tests/core/fake_window.h"
#include "trackball/trackball.h"

namespace texcube {
namespace {

// Renormalising on every composition must keep a long spin on the unit
// sphere: no drift, no NaN, however many frames the cube turns.
TEST(SpinProperty, AMillionStepsStayUnitLengthAndFinite) {
  std::mt19937 rng(20261222);
  std::uniform_real_distribution<float> coordinate(-1.5f, 1.5f);
  test::FakeWindow window(325, 306);
  constexpr int kIncrements = 10;
  constexpr int kStepsEach = 100000;
  for (int i = 0; i < kIncrements; ++i) {
    ViewerState state;
    StartInteraction(state, window);
    TrackballRotation(state.LastIncrement, coordinate(rng), coordinate(rng), coordinate(rng),
                      coordinate(rng));
    double worst = 0.0;
    for (int step = 0; step < kStepsEach; ++step) {
      SpinStep(state, window);
      const Float4& q = state.Orientation;
      const double length = std::sqrt(double(q[0]) * q[0] + double(q[1]) * q[1] +
                                      double(q[2]) * q[2] + double(q[3]) * q[3]);
      ASSERT_FALSE(std::isnan(length)) << "increment " << i << " step " << step;
      worst = std::max(worst, std::abs(length - 1.0));
    }
    EXPECT_LT(worst, 1e-5) << "increment " << i;
  }
  EXPECT_EQ(window.frames, kIncrements * kStepsEach);
}

}  // namespace
}  // namespace texcube
