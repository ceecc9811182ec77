// texcube-replace-floor: the least that replacing the picture of a running
// viewer costs, to measure the viewer's key-press-to-frame time against: the
// file decoded by the texture library and uploaded over an existing texture
// image of the same size, finished. No window system events, no frame.
//
//   texcube-replace-floor TEXTURE RUNS
//
// Prints the median of RUNS timings in milliseconds.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "bench/reference/glx_window.h"
#include "bench/reference/reference_texture.h"

namespace {

using Clock = std::chrono::steady_clock;

void Upload(const texcube::TextureImage& image) {
  glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
               image.rgb.data());
  glFinish();
}

double ReplaceMs(const char* path) {
  const auto start = Clock::now();
  Upload(texcube::reference::LoadReferenceTexture(path));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: texcube-replace-floor TEXTURE RUNS\n");
    return 2;
  }
  try {
    texcube::reference::GlxWindow window(325, 306, "texcube-replace-floor");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Upload(texcube::reference::LoadReferenceTexture(argv[1]));  // the image being replaced
    std::vector<double> ms;
    for (int i = 0; i < std::atoi(argv[2]); ++i) ms.push_back(ReplaceMs(argv[1]));
    std::sort(ms.begin(), ms.end());
    std::printf("%.3f\n", ms[ms.size() / 2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "texcube-replace-floor: %s\n", e.what());
    return 1;
  }
}
