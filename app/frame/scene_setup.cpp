#include "app/frame/scene_setup.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/frame/viewport.h"

namespace texcube {
namespace {

void DiscardGlErrors() {
  while (glGetError() != GL_NO_ERROR) {
  }
}

bool UploadScaled(const std::vector<std::uint8_t>& rgb, GLint width, GLint height,
                  GLint max_side) {
  const GLint fit_width = std::min(width, max_side);
  const GLint fit_height = std::min(height, max_side);
  std::vector<std::uint8_t> fitted(3 * static_cast<std::size_t>(fit_width) *
                                   static_cast<std::size_t>(fit_height));
  // gluScaleImage writes its output with the pack alignment: make its rows
  // as tight as the unpack alignment of 1 that the upload reads them with.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const GLint scaled = gluScaleImage(GL_RGB, width, height, GL_UNSIGNED_BYTE, rgb.data(),
                                     fit_width, fit_height, GL_UNSIGNED_BYTE, fitted.data());
  if (scaled != 0) return false;
  glTexImage2D(GL_TEXTURE_2D, 0, 3, fit_width, fit_height, 0, GL_RGB, GL_UNSIGNED_BYTE,
               fitted.data());
  return true;
}

}  // namespace

bool UploadTexture(const ViewerState& s, GLint max_side) {
  return UploadTextureImage(s.TextureData, static_cast<GLint>(std::nearbyint(s.TextureWidth)),
                            static_cast<GLint>(std::nearbyint(s.TextureHeight)), max_side);
}

bool UploadTextureImage(const std::vector<std::uint8_t>& rgb, GLint width, GLint height,
                        GLint max_side) {
  if (width < 1 || height < 1 ||
      rgb.size() != 3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  DiscardGlErrors();
  if (width > max_side || height > max_side) {
    if (!UploadScaled(rgb, width, height, max_side)) return false;
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  }
  return glGetError() == GL_NO_ERROR;
}

bool SetupScene(const ViewerState& s, float client_width, float client_height) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  const bool uploaded = UploadTexture(s, max_side);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 10);
  SetViewport(client_width, client_height);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -4);
  return uploaded;
}

}  // namespace texcube
