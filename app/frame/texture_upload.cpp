#include "app/frame/texture_upload.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/frame/gl_errors.h"

namespace texcube {
namespace {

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

GLint MaxTextureSide() {
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  return max_side;
}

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

bool GlWouldTake(GLint width, GLint height, GLint max_side) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 3, std::min(width, max_side), std::min(height, max_side), 0,
               GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  GLint taken = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &taken);
  return taken != 0;
}

}  // namespace texcube
