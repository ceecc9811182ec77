// The per-event cost of the viewer core: one rotate move (the trackball
// mapping included), one spin step with the rotation matrix the renderer
// rebuilds after it, and the texel pick of a pointer move.
#include <benchmark/benchmark.h>

#include "core/mouse_interaction.h"
#include "core/texel_pick.h"
#include "trackball/trackball.h"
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

// A cube map turned off its axes, tiled, the pointer going over it.
void BM_TexelPick(benchmark::State& bench) {
  PickScene scene;
  scene.width = 325;
  scene.height = 306;
  TrackballRotation(scene.orientation, 0.1f, 0.2f, 0.5f, -0.3f);
  scene.mapping = FaceMapping::CubeMap;
  scene.tiling = 2;
  scene.slots = {0, 1, 2, 3, 4, 5};
  scene.sizes.fill({4096, 4096});
  float x = 120;
  for (auto _ : bench) {
    x = x > 200 ? 120 : x + 1;
    benchmark::DoNotOptimize(PickTexel(scene, x, 150));
  }
}
BENCHMARK(BM_TexelPick);

}  // namespace
}  // namespace texcube

BENCHMARK_MAIN();
