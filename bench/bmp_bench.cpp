// The BMP decoder against the memory floor: copying the file's bytes once
// and writing the output buffer once. Both pictures are 4096 x 4096.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "texture/bmp_decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSide = 4096;

void Put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes Headers(std::uint16_t bits, std::uint32_t compression, std::uint32_t colours,
              std::uint32_t pixel_bytes) {
  const std::uint32_t offset = 54 + 4 * colours;
  Bytes out = {'B', 'M'};
  Put32(out, offset + pixel_bytes);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, kSide);
  Put32(out, kSide);
  Put32(out, 1u | std::uint32_t{bits} << 16);
  Put32(out, compression);
  Put32(out, pixel_bytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, colours);
  Put32(out, 0);
  for (std::uint32_t i = 0; i < colours; ++i) Put32(out, i * 0x010203u & 0xFFFFFF);
  return out;
}

const Bytes& Bgr24File() {
  static const Bytes file = [] {
    Bytes pixels(std::size_t{3} * kSide * kSide);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 4099);
    Bytes out = Headers(24, 0, 0, static_cast<std::uint32_t>(pixels.size()));
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
  }();
  return file;
}

// A picture of flat bands (runs of 1 to 64 pixels) with a noisy stretch in
// every row (absolute blocks), one end-of-line per row.
const Bytes& Rle8File() {
  static const Bytes file = [] {
    Bytes stream;
    std::uint32_t seed = 12345;
    for (std::uint32_t y = 0; y < kSide; ++y) {
      std::uint32_t x = 0;
      while (x < kSide) {
        seed = seed * 1103515245u + 12345u;
        if (x % 1024 == 512) {
          const std::uint32_t n = 200;
          stream.push_back(0);
          stream.push_back(static_cast<std::uint8_t>(n));
          for (std::uint32_t k = 0; k < n; ++k) stream.push_back(static_cast<std::uint8_t>(seed >> (k % 24)));
          x += n;
          continue;
        }
        const std::uint32_t run = std::min<std::uint32_t>(1 + (seed >> 16) % 64, kSide - x);
        stream.push_back(static_cast<std::uint8_t>(run));
        stream.push_back(static_cast<std::uint8_t>(seed >> 8));
        x += run;
      }
      stream.push_back(0);
      stream.push_back(0);
    }
    stream.push_back(0);
    stream.push_back(1);
    Bytes out = Headers(8, 1, 256, static_cast<std::uint32_t>(stream.size()));
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
  }();
  return file;
}

std::unique_ptr<std::uint8_t[]> CopyOf(const Bytes& file) {
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[file.size()]);
  std::memcpy(copy.get(), file.data(), file.size());
  return copy;
}

void Decode(benchmark::State& state, const Bytes& file) {
  for (auto _ : state) {
    const texcube::TextureImage image = texcube::DecodeBmp(file.data(), file.size(), "bench.bmp");
    benchmark::DoNotOptimize(image.rgb.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * kSide * kSide);
}

// What loading costs: the file's bytes arrive in a fresh buffer, then decode.
void ReadAndDecode(benchmark::State& state, const Bytes& file) {
  for (auto _ : state) {
    const std::unique_ptr<std::uint8_t[]> in = CopyOf(file);
    const texcube::TextureImage image = texcube::DecodeBmp(in.get(), file.size(), "bench.bmp");
    benchmark::DoNotOptimize(image.rgb.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * kSide * kSide);
}

// The floor: the file's bytes copied once (as reading it would) and the
// output written once into a fresh buffer.
void Floor(benchmark::State& state, const Bytes& file) {
  const std::size_t out_size = std::size_t{3} * kSide * kSide;
  const Bytes source(out_size, 0x5A);
  for (auto _ : state) {
    const std::unique_ptr<std::uint8_t[]> in = CopyOf(file);
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[out_size]);
    std::memcpy(out.get(), source.data(), out_size);
    benchmark::DoNotOptimize(in.get());
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * kSide * kSide);
}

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
