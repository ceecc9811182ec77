// The per-event cost of the viewer core: one rotate move (the trackball
// mapping included) and one spin step with the rotation matrix the renderer
// rebuilds after it.
#include <benchmark/benchmark.h>

#include "core/mouse_interaction.h"
#include "trackball/vector_math.h"

namespace texcube {
namespace {

class NullWindow : public ViewerWindow {
 public:
  float ClientWidth() const override { return 325; }
  float ClientHeight() const override { return 306; }
  void DrawFrame() override {}
};

void BM_RotateMove(benchmark::State& bench) {
  NullWindow window;
  ViewerState state;
  StartInteraction(state, window);
  Form_MouseDown(state, kLeftButton, 0, 160, 150);
  float x = 160;
  for (auto _ : bench) {
    // Alternate between two points so every move is a real drag.
    x = (x == 160) ? 171 : 160;
    Form_MouseMove(state, window, kLeftButton, 0, x, 147);
    benchmark::DoNotOptimize(state.LastIncrement);
  }
}
BENCHMARK(BM_RotateMove);

void BM_SpinStepWithMatrix(benchmark::State& bench) {
  NullWindow window;
  ViewerState state;
  StartInteraction(state, window);
  Form_MouseDown(state, kLeftButton, 0, 160, 150);
  Form_MouseMove(state, window, kLeftButton, 0, 171, 147);
  Matrix16 m{};
  for (auto _ : bench) {
    SpinStep(state, window);
    RotationMatrix(m, state.Orientation);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_SpinStepWithMatrix);

}  // namespace
}  // namespace texcube

BENCHMARK_MAIN();
