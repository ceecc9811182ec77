// The BMP decoder against the memory floor: copying the file's bytes once
// and writing the output buffer once. Both pictures are 4096 x 4096.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "rle8_bmp.h"
#include "tests/support/bmp_builder.h"
#include "texture/bmp_decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSide = 4096;

// Built on the first call and kept for the whole run, so the benchmarks that share it decode the
// same bytes.
const Bytes& Bgr24File() {
  static const Bytes file = [] {
    texcube::testing::BmpParts parts;
    parts.width = kSide;
    parts.height = kSide;
    // A row is 3 * 4096 = 12288 bytes, a multiple of four, so BMP row padding adds nothing.
    parts.pixels.resize(std::size_t{3} * kSide * kSide);
    for (std::size_t i = 0; i < parts.pixels.size(); ++i) {
      // The second term shifts the pattern by one every 4099 bytes, so rows differ: at i = 4099
      // the sum is 28693 + 1 = 28694, stored as 22.
      parts.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 4099);
    }
    return texcube::testing::BuildBmp(parts);
  }();
  return file;
}

const Bytes& Rle8File() {
  static const Bytes file = texcube::bench::Rle8Bmp(kSide);
  return file;
}

// Plain new[] leaves the bytes unset, where make_unique would zero them first and add a second
// pass over the memory to the time.
std::unique_ptr<std::uint8_t[]> CopyOf(const Bytes& file) {
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[file.size()]);
  std::memcpy(copy.get(), file.data(), file.size());
  return copy;
}

// The file is already in memory here, so the time covers the decoding and the freeing of each
// image, not the arrival of the bytes.
void Decode(benchmark::State& state, const Bytes& file) {
  for (auto _ : state) {
    const texcube::TextureImage image = texcube::DecodeBmp(file.data(), file.size(), "bench.bmp");
    benchmark::DoNotOptimize(image.texels.data());
  }
  // Counts three output bytes a pixel, 50331648 a round, and not the file's size, so the rates for
  // both files compare. The cast comes first because 43 rounds would already overflow a 32-bit
  // int.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * kSide * kSide);
}

// What loading costs: the file's bytes arrive in a fresh buffer, then decode.
void ReadAndDecode(benchmark::State& state, const Bytes& file) {
  for (auto _ : state) {
    const std::unique_ptr<std::uint8_t[]> in = CopyOf(file);
    const texcube::TextureImage image = texcube::DecodeBmp(in.get(), file.size(), "bench.bmp");
    benchmark::DoNotOptimize(image.texels.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * kSide * kSide);
}

// The floor: the file's bytes copied once (as reading it would) and the
// output written once into a fresh buffer.
void Floor(benchmark::State& state, const Bytes& file) {
  const std::size_t out_size = std::size_t{3} * kSide * kSide;
  // Filled before the loop, so the rounds do not pay for its first touch.
  const Bytes source(out_size, 0x5A);
  for (auto _ : state) {
    const std::unique_ptr<std::uint8_t[]> in = CopyOf(file);
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[out_size]);
    std::memcpy(out.get(), source.data(), out_size);
    benchmark::DoNotOptimize(in.get());
    benchmark::DoNotOptimize(out.get());
    // Makes the compiler treat the copied bytes as read, so that it cannot drop the copies.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * kSide * kSide);
}

// The file is an argument, so it is built before the timed loop starts.
void BM_Floor_Bgr24(benchmark::State& state) { Floor(state, Bgr24File()); }
void BM_Decode_Bgr24(benchmark::State& state) { Decode(state, Bgr24File()); }
void BM_ReadAndDecode_Bgr24(benchmark::State& state) { ReadAndDecode(state, Bgr24File()); }
void BM_Floor_Rle8(benchmark::State& state) { Floor(state, Rle8File()); }
void BM_Decode_Rle8(benchmark::State& state) { Decode(state, Rle8File()); }
void BM_ReadAndDecode_Rle8(benchmark::State& state) { ReadAndDecode(state, Rle8File()); }

BENCHMARK(BM_Floor_Bgr24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_Bgr24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecode_Bgr24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Rle8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_Rle8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecode_Rle8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
