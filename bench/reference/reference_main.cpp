// texcube-reference: the viewer's frame drawn by raw Xlib + GLX with no
// toolkit, as fast as the GL stack presents it. It is the floor that the
// viewer's own spin loop and start-up are measured against.
//
//   texcube-reference [--size WxH] [--frames N] [--idle] TEXTURE
//
// Spins by a fixed small increment per frame; after N frames (N > 0) prints
// the rate and exits, otherwise runs until the window is closed or the
// process is killed. --idle draws the first frame and then only redraws on
// expose or resize, like the viewer at rest.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "bench/reference/cube_frame.h"
#include "bench/reference/glx_window.h"
#include "bench/reference/reference_texture.h"
#include "texture/texture_error.h"
#include "trackball/trackball.h"
#include "trackball/vector_math.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int width = 325;
  int height = 306;
  long frames = 0;
  bool idle = false;
  std::string texture;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr, "usage: texcube-reference [--size WxH] [--frames N] [--idle] TEXTURE\n");
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--size") == 0 && has_value) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 ||
          o.height <= 0) {
        Usage();
      }
    } else if (std::strcmp(argv[i], "--frames") == 0 && has_value) {
      o.frames = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--idle") == 0) {
      o.idle = true;
    } else if (argv[i][0] != '-' && o.texture.empty()) {
      o.texture = argv[i];
    } else {
      Usage();
    }
  }
  if (o.texture.empty()) Usage();
  return o;
}

double MillisecondsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int Run(const Options& o) {
  const Clock::time_point start = Clock::now();
  const texcube::TextureImage texture = texcube::reference::LoadReferenceTexture(o.texture);
  texcube::reference::GlxWindow window(o.width, o.height, "texcube reference");
  texcube::reference::SetUpScene(texture.texels, texture.width, texture.height, o.width, o.height);

  // A slow turn about a tilted axis, so every face passes the screen.
  texcube::Float4 axis{0.3f, 1.0f, 0.2f, 0.0f};
  texcube::Float4 increment;
  texcube::AxisToQuaternion(axis, 0.01f, increment);
  texcube::Float4 orientation{0.0f, 0.0f, 0.0f, 1.0f};
  bool list_built = false;

  auto frame = [&] {
    texcube::reference::RebuildModelView(orientation, 1.0f);
    texcube::reference::DrawCube(list_built);
    window.Swap();
  };
  frame();
  std::printf("first frame: %.1f ms after start\n", MillisecondsSince(start));
  std::fflush(stdout);

  const Clock::time_point spin_start = Clock::now();
  long drawn = 0;
  for (;;) {
    const auto events = o.idle ? window.Wait() : window.Poll();
    if (events.closed) break;
    if (events.resized) texcube::reference::ResizeProjection(window.width(), window.height());
    if (o.idle) {
      if (events.resized || events.exposed) frame();
      continue;
    }
    texcube::ComposeRotations(increment, orientation, orientation);
    frame();
    if (++drawn == o.frames) {
      std::printf("%ld frames at %dx%d: %.1f frames/s\n", drawn, window.width(), window.height(),
                  drawn * 1000.0 / MillisecondsSince(spin_start));
      break;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  try {
    return Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "texcube-reference: %s\n", e.what());
    return 1;
  }
}
