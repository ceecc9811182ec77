/*
 * Puts an 8-bit RGB or RGBA picture into level 0 of the texture bound to GL_TEXTURE_2D.
 * UploadTexture rounds the record's sizes and hands over to UploadTextureImage, which checks the
 * byte count and then takes one of three paths: box-scaled, RGB through UploadRgb, or RGBA as it
 * is. The bound texture is the state they share, so the caller binds it first.
 */
#include "app/frame/texture_upload.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/frame/gl_errors.h"
#include "app/frame/rgb_upload.h"
#include "image/box_scale.h"
#include "image/size_text.h"

namespace texcube {
namespace {

// Our own box filter rather than gluScaleImage, which for a 32768 x 8192
// picture takes seconds and several times the picture's memory.
GLenum FormatOf(int channels) { return channels == 4 ? GL_RGBA : GL_RGB; }

void UploadScaled(const std::vector<std::uint8_t>& texels, GLint width, GLint height,
                  GLint max_side, int channels) {
  // Each side is fitted on its own, so the proportions can change: 32768 x 8192 with a max_side of
  // 16384 becomes 16384 x 8192.
  const GLint fit_width = std::min(width, max_side);
  const GLint fit_height = std::min(height, max_side);
  const std::vector<std::uint8_t> fitted =
      BoxScaled(texels.data(), width, height, fit_width, fit_height, channels);
  glTexImage2D(GL_TEXTURE_2D, 0, channels, fit_width, fit_height, 0, FormatOf(channels),
               GL_UNSIGNED_BYTE, fitted.data());
}

}  // namespace

GLint MaxTextureSide() {
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  return max_side;
}

bool UploadTexture(const ViewerState& s, GLint max_side) {
  return UploadTextureImage(s.TextureData, static_cast<GLint>(std::nearbyint(s.TextureWidth)),
                            static_cast<GLint>(std::nearbyint(s.TextureHeight)), max_side,
                            s.TextureChannels);
}

bool UploadTextureImage(const std::vector<std::uint8_t>& texels, GLint width, GLint height,
                        GLint max_side, int channels) {
  // The GL gets a bare pointer and would read past the end of a short vector. A 2 x 2 RGB picture
  // must hold exactly 12 bytes. The casts come before the product so that it cannot overflow an
  // int.
  if (width < 1 || height < 1 || (channels != 3 && channels != 4) ||
      texels.size() != static_cast<std::size_t>(channels) * static_cast<std::size_t>(width) *
                           static_cast<std::size_t>(height)) {
    return false;
  }
  // GL errors stay set until read, so an earlier call's error would otherwise fail this upload at
  // the last line.
  DiscardGlErrors();
  if (width > max_side || height > max_side) {
    UploadScaled(texels, width, height, max_side, channels);
  } else if (channels == 3) {
    UploadRgb(texels.data(), width, height);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
  }
  return glGetError() == GL_NO_ERROR;
}

StoredLevel LevelZero() {
  StoredLevel level;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &level.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &level.height);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &level.format);
  return level;
}

bool GlWouldTake(GLint width, GLint height, GLint max_side) {
  // A proxy upload stores no texels; a refused size shows as a width of 0.
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 3, std::min(width, max_side), std::min(height, max_side), 0,
               GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  GLint taken = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &taken);
  return taken != 0;
}

std::string NotTakenReason(int width, int height) {
  return "OpenGL did not take its " + SizeText(width, height) + " texture";
}

}  // namespace texcube
