// What switching a display setting costs on a 4096 x 4096 picture with
// alpha: the frame that shows the switch, against a frame alone; and the
// first M, which builds the mip chain. Needs an X display (bench/run runs it
// under its Xvfb).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "app/frame/cube_scene.h"
#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "core/mouse_interaction.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"

namespace texcube::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSide = 4096;

struct Scene {
  Scene() {
    test::FakeWindow size(325, 306);
    StartInteraction(state, size);
    std::vector<std::uint8_t> texels(std::size_t{4} * kSide * kSide);
    for (std::size_t k = 0; k < texels.size(); ++k) texels[k] = static_cast<std::uint8_t>(k * 7);
    state.TextureWidth = state.TextureHeight = kSide;
    state.TextureChannels = 4;
    state.TextureData = texels;
    SetupScene(state, scene, 325, 306);
    scene.textures.Replace({TextureImage{kSide, kSide, std::move(texels), 4}}, FaceSlots{},
                           FaceMapping::Repeated, state.ListBuilt);
    Frame();
  }
  double Frame() {
    const auto start = Clock::now();
    Form_Paint(state, scene, gl);
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  test::GlTestContext gl{325, 306};
  ViewerState state;
  CubeScene scene;
};

// Each iteration switches one setting back and forth; the counter is the
// switched frame over a plain one.
void BM_SwitchOverFrame(benchmark::State& bench) {
  Scene s;
  DisplaySettings settings[4];
  settings[0].alpha = AlphaView::Solid;
  settings[1].channel = ChannelView::Green;
  settings[2].linear = true;
  settings[3].tiling = 2;
  double switched = 0, plain = 0;
  int n = 0;
  for (auto _ : bench) {
    const DisplaySettings& next = settings[n % 4];
    plain += s.Frame();
    const auto start = Clock::now();
    SetDisplaySettings(s.scene, s.state, next);
    s.Frame();
    switched += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    SetDisplaySettings(s.scene, s.state, DisplaySettings{});
    s.Frame();
    ++n;
  }
  bench.counters["frame_ms"] = plain / n;
  bench.counters["switch_ms"] = switched / n;
  bench.counters["switch_over_frame"] = switched / plain;
}
BENCHMARK(BM_SwitchOverFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_FirstMipmaps(benchmark::State& bench) {
  double build = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    Scene s;
    bench.ResumeTiming();
    DisplaySettings mipmaps;
    mipmaps.mipmaps = true;
    const auto start = Clock::now();
    SetDisplaySettings(s.scene, s.state, mipmaps);
    s.Frame();
    build = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  bench.counters["first_m_ms"] = build;
}
BENCHMARK(BM_FirstMipmaps)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace texcube::bench

BENCHMARK_MAIN();
