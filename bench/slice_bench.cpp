// What one slice of a big picture costs the frame that carries it, on each
// route, against uploading the whole 4096 x 4096 picture at once: the slice
// size is chosen so a slice takes a few ms on llvmpipe. Needs an X display
// (bench/run runs it under its Xvfb).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/frame/sliced_upload.h"
#include "app/frame/texture_upload.h"
#include "tests/app/gl_test_context.h"

namespace texcube::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSide = 4096;

double MsSince(Clock::time_point start) {
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TextureImage Picture() {
  std::vector<std::uint8_t> texels(std::size_t{3} * kSide * kSide);
  for (std::size_t k = 0; k < texels.size(); ++k) texels[k] = static_cast<std::uint8_t>(k * 7);
  return {kSide, kSide, std::move(texels)};
}

// Each iteration uploads the whole picture in slices; the counters are the
// longest and the mean slice, the start (the new object's storage, and the
// step after it that sends nothing) and the whole sliced upload, against
// one upload of the whole picture into the storage of one of its size.
void BM_Slices(benchmark::State& bench, SliceRoute route) {
  test::GlTestContext gl{64, 64};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<TextureImage> images{Picture()};
  GLuint whole_object = 0;
  glGenTextures(1, &whole_object);
  glBindTexture(GL_TEXTURE_2D, whole_object);
  UploadTextureImage(images[0].texels, kSide, kSide, MaxTextureSide());
  double longest = 0, slices_ms = 0, begin_ms = 0, sliced_ms = 0, whole_ms = 0;
  int slices = 0, n = 0;
  for (auto _ : bench) {
    std::vector<TextureImage> copy = images;
    SlicedUpload upload;
    const auto start = Clock::now();
    upload.Begin(std::move(copy), {}, FaceMapping::Repeated, MaxTextureSide(), route);
    upload.Step();
    begin_ms += MsSince(start);
    for (bool last = false; !last;) {
      const auto slice_start = Clock::now();
      last = upload.Step();
      const double ms = MsSince(slice_start);
      longest = std::max(longest, ms);
      slices_ms += ms;
      ++slices;
    }
    sliced_ms += MsSince(start);
    for (const SlicedUpload::Picture& p : upload.Take().pictures) glDeleteTextures(1, &p.object);
    glBindTexture(GL_TEXTURE_2D, whole_object);
    const auto whole_start = Clock::now();
    UploadTextureImage(images[0].texels, kSide, kSide, MaxTextureSide());
    whole_ms += MsSince(whole_start);
    ++n;
  }
  glDeleteTextures(1, &whole_object);
  bench.counters["slice_mib"] = static_cast<double>(SlicedUpload::kSliceBytes) / (1 << 20);
  bench.counters["longest_slice_ms"] = longest;
  bench.counters["mean_slice_ms"] = slices_ms / slices;
  bench.counters["begin_ms"] = begin_ms / n;
  bench.counters["sliced_ms"] = sliced_ms / n;
  bench.counters["whole_ms"] = whole_ms / n;
  bench.counters["sliced_over_whole"] = sliced_ms / whole_ms;
}

BENCHMARK_CAPTURE(BM_Slices, PixelBuffer, SliceRoute::PixelBuffer)
    ->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Slices, Direct, SliceRoute::Direct)
    ->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace texcube::bench

BENCHMARK_MAIN();
