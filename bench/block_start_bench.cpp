// The first frame of a 4096 x 4096 BC7 DDS with its whole mip chain, the
// way the viewer shows it (the file read by ReadTextureFile, its blocks put
// on the cube by FaceTextures, one frame drawn), against the floor: the
// file's bytes read into memory and every level handed to
// glCompressedTexImage2D from them. The two run in turns, after one round
// of each untimed (the GL's first draw compiles its shaders); `ratio` is
// the first over the second, `draw_ms` the frame's part of the first. Both
// sides do only what they must: the floor reads into memory it does not
// zero first, as the viewer's reader does, and the frame is swapped as the
// viewer's window swaps it, without the test context's copy of it.
// Needs an X display (bench/run runs it under its Xvfb).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/cube_scene.h"
#include "app/frame/frame_renderer.h"
#include "app/frame/scene_setup.h"
#include "core/mouse_interaction.h"
#include "tests/app/gl_test_context.h"
#include "tests/core/fake_window.h"
#include "tests/support/dds_builder.h"
#include "tests/support/temp_dir.h"
#include "texture/block_size.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
constexpr int kSide = 4096;
constexpr int kLevels = 13;  // 4096 down to 1
constexpr std::size_t kDdsHeaderBytes = 4 + 124 + 20;  // magic, header, DX10 header

double Ms(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Bits into a 16-byte block, least significant first, as BC7 counts them.
struct BlockBits {
  std::uint8_t bytes[16] = {};
  int at = 0;
  void Put(unsigned value, int count) {
    for (int k = 0; k < count; ++k, ++at) {
      if ((value >> k) & 1u) bytes[at / 8] |= static_cast<std::uint8_t>(1u << (at % 8));
    }
  }
};

// A mode 6 block: RGBA end points of 7 bits and a shared low bit each, and
// sixteen 4-bit indices (the first, the anchor, of 3), ramping across the
// block; the colours change from block to block.
void Mode6Block(int bx, int by, std::uint8_t* out) {
  BlockBits b;
  b.Put(1u << 6, 7);
  const unsigned r = (bx * 5) & 127, g = (by * 3) & 127, blue = ((bx + by) * 7) & 127;
  for (unsigned c : {r, 127 - r, g, 127 - g, blue, 127 - blue, 127u, 127u}) b.Put(c, 7);
  b.Put(1, 1);
  b.Put(0, 1);
  for (int k = 0; k < 16; ++k) b.Put(static_cast<unsigned>(k % 8), k == 0 ? 3 : 4);
  std::memcpy(out, b.bytes, 16);
}

std::size_t LevelBytes(int level) {
  const int side = std::max(1, kSide >> level);
  return static_cast<std::size_t>(BlockLevelBytes(BlockFormat::BC7, side, side));
}

// BC7 (DXGI format 98) through the DX10 extension, with its levels one
// after another.
Bytes Bc7Dds() {
  Bytes blocks;
  for (int level = 0; level < kLevels; ++level) {
    const int across = std::max(1, (kSide >> level) / 4);
    for (int by = 0; by < across; ++by) {
      for (int bx = 0; bx < across; ++bx) {
        blocks.resize(blocks.size() + 16);
        Mode6Block(bx, by, &blocks[blocks.size() - 16]);
      }
    }
  }
  testing::DdsParts parts = testing::Dx10Dds(98, kSide, kSide, std::move(blocks));
  parts.flags |= 0x20000;  // a mip count
  parts.mip_count = kLevels;
  parts.caps |= 0x400000 | 0x8;  // mip map, complex
  return testing::BuildDds(parts);
}

std::unique_ptr<std::uint8_t[]> ReadWhole(const std::string& path, std::size_t size) {
  std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::size_t done = 0;
  while (fd >= 0 && done < size) {
    const ssize_t got = ::read(fd, bytes.get() + done, size - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (fd >= 0) ::close(fd);
  return bytes;
}

// The least any viewer does: the bytes in, each level to the GL as it lies.
double Floor(const std::string& path, std::size_t size, GLuint object) {
  const auto start = Clock::now();
  const auto file = ReadWhole(path, size);
  glBindTexture(GL_TEXTURE_2D, object);
  std::size_t at = kDdsHeaderBytes;
  for (int level = 0; level < kLevels; ++level) {
    const int side = std::max(1, kSide >> level);
    glCompressedTexImage2D(GL_TEXTURE_2D, level, GL_COMPRESSED_RGBA_BPTC_UNORM, side, side, 0,
                           static_cast<GLsizei>(LevelBytes(level)), &file[at]);
    at += LevelBytes(level);
  }
  glFinish();
  return Ms(start);
}

// The frame to the window, as the viewer's own window swaps it.
struct WindowSwap : SwapTarget {
  void SwapBuffers() override { glXSwapBuffers(glXGetCurrentDisplay(), glXGetCurrentDrawable()); }
};

struct Viewer {
  Viewer() {
    test::FakeWindow size(325, 306);
    StartInteraction(state, size);
    state.TextureWidth = state.TextureHeight = kSide;
    SetupScene(state, scene, 325, 306);
  }
  // The picture read, put up and shown; the reason when it was not.
  std::optional<std::string> FirstFrame(const std::string& path) {
    const auto start = Clock::now();
    TextureImage picture;
    try {
      picture = ReadTextureFile(path);
    } catch (const TextureError& error) {
      return error.reason();
    }
    if (auto refused =
            scene.textures.Replace({picture}, FaceSlots{}, FaceMapping::Repeated, state.ListBuilt)) {
      return refused;
    }
    const auto draw = Clock::now();
    Form_Paint(state, scene, swap);
    glFinish();
    draw_ms = Ms(draw);
    shown_ms = Ms(start);
    return std::nullopt;
  }
  double shown_ms = 0;
  double draw_ms = 0;
  test::GlTestContext gl{325, 306};
  WindowSwap swap;
  ViewerState state;
  CubeScene scene;
};

void BM_Bc7DdsFirstFrame(benchmark::State& bench) {
  const testing::TempDir dir;
  const Bytes dds = Bc7Dds();
  const std::string path = dir.Write("big.dds", dds);
  Viewer viewer;
  GLuint floor_object = 0;
  glGenTextures(1, &floor_object);
  Floor(path, dds.size(), floor_object);
  if (const auto failed = viewer.FirstFrame(path)) {
    bench.SkipWithError(failed->c_str());
    return;
  }
  double shown = 0, drawn = 0, floor = 0;
  int n = 0;
  for (auto _ : bench) {
    // In turns, so that neither always finds the other's pages warm.
    if (n % 2 == 0) floor += Floor(path, dds.size(), floor_object);
    viewer.FirstFrame(path);
    shown += viewer.shown_ms;
    drawn += viewer.draw_ms;
    if (n % 2 == 1) floor += Floor(path, dds.size(), floor_object);
    ++n;
  }
  glDeleteTextures(1, &floor_object);
  bench.counters["first_frame_ms"] = shown / n;
  bench.counters["draw_ms"] = drawn / n;
  bench.counters["floor_ms"] = floor / n;
  bench.counters["ratio"] = shown / floor;
}
BENCHMARK(BM_Bc7DdsFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace texcube::bench

BENCHMARK_MAIN();
