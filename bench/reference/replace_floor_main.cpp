// texcube-replace-floor: the least that replacing the picture of a running
// viewer costs, to measure the viewer's key-press-to-frame time against: the
// file decoded by the texture library and uploaded over an existing texture
// image of the same size, finished. No window system events, no frame.
//
//   texcube-replace-floor TEXTURE RUNS [--upload-only]
//
// Prints the median of RUNS timings in milliseconds. With --upload-only the
// file is decoded once, before the timings: the floor of a change to a
// picture decoded ahead.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "bench/reference/glx_window.h"
#include "bench/reference/reference_texture.h"

namespace {

using Clock = std::chrono::steady_clock;

void Upload(const texcube::TextureImage& image) {
  glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
               image.texels.data());
  glFinish();
}

double ReplaceMs(const char* path) {
  const auto start = Clock::now();
  Upload(texcube::reference::LoadReferenceTexture(path));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double UploadMs(const texcube::TextureImage& image) {
  const auto start = Clock::now();
  Upload(image);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const bool upload_only = argc == 4 && std::string(argv[3]) == "--upload-only";
  if ((argc != 3 && !upload_only) || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: texcube-replace-floor TEXTURE RUNS [--upload-only]\n");
    return 2;
  }
  try {
    texcube::reference::GlxWindow window(325, 306, "texcube-replace-floor");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const texcube::TextureImage decoded = texcube::reference::LoadReferenceTexture(argv[1]);
    Upload(decoded);  // the image being replaced
    std::vector<double> ms;
    for (int i = 0; i < std::atoi(argv[2]); ++i) {
      ms.push_back(upload_only ? UploadMs(decoded) : ReplaceMs(argv[1]));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.3f\n", ms[ms.size() / 2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "texcube-replace-floor: %s\n", e.what());
    return 1;
  }
}
