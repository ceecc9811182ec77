// Cube maps from one picture: a 16384 x 12288 cross (4096 x 4096 faces) cut
// into its faces, against decoding the PNG it comes in; an 8192 x 4096
// panorama resampled into six 2048 x 2048 faces, on all cores and on one,
// against its PNG decode. The pictures are photo-like PNGs, as the loading
// benchmark's, made once in memory. Each benchmark reports, in counters, the
// decode's time beside its own and the peak resident memory so far.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "load_inputs.h"
#include "image/cube_layout.h"
#include "image/panorama.h"
#include "tests/support/picture_files.h"
#include "texture/picture_reader.h"

namespace texcube::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Photo-like, every row Paeth-filtered, as the loading benchmark's PNG.
std::vector<std::uint8_t> PhotoPng(std::uint32_t width, std::uint32_t height) {
  testing::PngParts parts;
  parts.width = width;
  parts.height = height;
  parts.rows.resize(std::size_t{3} * width * height);
  std::uint32_t noise = 1;
  std::uint8_t* p = parts.rows.data();
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x, p += 3) PhotoColour(x, y, noise, p);
  }
  testing::PngExtras extras;
  extras.paeth = true;
  return testing::EncodePng(parts, extras);
}

const std::vector<std::uint8_t>& Cross() {
  static const std::vector<std::uint8_t> png = PhotoPng(16384, 12288);
  return png;
}

const std::vector<std::uint8_t>& Panorama() {
  static const std::vector<std::uint8_t> png = PhotoPng(8192, 4096);
  return png;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The resident memory now, from /proc/self/statm.
double RssMiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TextureImage Decode(const std::vector<std::uint8_t>& png, double& decode_ms) {
  const auto start = Clock::now();
  TextureImage image = DecodePicture(png.data(), png.size(), "bench.png");
  decode_ms = Ms(Clock::now() - start);
  return image;
}

// The faces' time over the decode's: what a cube map adds to opening the
// picture before its six uploads.
void BM_CrossFaces(benchmark::State& state) {
  double decode_ms = 0, faces_ms = 0, held_mib = 0;
  Cross();
  for (auto _ : state) {
    const double before = RssMiB();
    const TextureImage cross = Decode(Cross(), decode_ms);
    const auto start = Clock::now();
    const std::vector<TextureImage> faces = CutFaces(cross, CubeLayout::HorizontalCross);
    faces_ms = Ms(Clock::now() - start);
    // The most the opening holds: the decoded cross and its six faces.
    held_mib = RssMiB() - before;
    benchmark::DoNotOptimize(faces.data());
    state.SetIterationTime((decode_ms + faces_ms) / 1e3);
  }
  state.counters["decode_ms"] = decode_ms;
  state.counters["faces_ms"] = faces_ms;
  state.counters["faces_over_decode"] = faces_ms / decode_ms;
  state.counters["held_mib"] = held_mib;
}
BENCHMARK(BM_CrossFaces)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PanoramaFaces(benchmark::State& state) {
  double decode_ms = 0, all_ms = 0, one_ms = 0, held_mib = 0;
  Panorama();
  for (auto _ : state) {
    const double before = RssMiB();
    const TextureImage panorama = Decode(Panorama(), decode_ms);
    auto start = Clock::now();
    const std::vector<TextureImage> faces = ResamplePanorama(panorama, 2048);
    all_ms = Ms(Clock::now() - start);
    held_mib = RssMiB() - before;
    benchmark::DoNotOptimize(faces.data());
    start = Clock::now();
    benchmark::DoNotOptimize(ResamplePanorama(panorama, 2048, 1).data());
    one_ms = Ms(Clock::now() - start);
    state.SetIterationTime(all_ms / 1e3);
  }
  state.counters["decode_ms"] = decode_ms;
  state.counters["one_core_ms"] = one_ms;
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["speed_up"] = one_ms / all_ms;
  state.counters["resample_over_decode"] = all_ms / decode_ms;
  state.counters["held_mib"] = held_mib;
}
BENCHMARK(BM_PanoramaFaces)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace texcube::bench
BENCHMARK_MAIN();
