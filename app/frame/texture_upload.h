#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/viewer_state.h"

namespace texcube {

// Uploads the record's texture image to level 0 of the texture bound to
// GL_TEXTURE_2D, with unpack alignment 1 already set. A side above max_side
// is scaled down to max_side with a box filter (image/box_scale.h), so an
// oversized picture still shows instead of leaving a white cube. Returns
// false when the GL reports an error.
bool UploadTexture(const ViewerState& s, GLint max_side);
// The same for an image held outside the record: texels holds channels *
// width * height bytes laid out as TextureData, 3 channels RGB, 4 RGBA.
bool UploadTextureImage(const std::vector<std::uint8_t>& texels, GLint width, GLint height,
                        GLint max_side, int channels = 3);

// Asks the GL through the proxy target whether it would take a texture of
// this size (each side fitted to max_side first), so that a refused one
// leaves the current image in place instead of an undefined one.
bool GlWouldTake(GLint width, GLint height, GLint max_side);

// "OpenGL did not take its W x H texture": why a picture is not shown when
// the GL refuses it.
std::string NotTakenReason(int width, int height);

// The largest side the GL takes.
GLint MaxTextureSide();

// Level 0 of the texture bound to GL_TEXTURE_2D as the GL holds it: all
// zeros when it has no storage.
struct StoredLevel {
  GLint width = 0;
  GLint height = 0;
  GLint format = 0;  // the internal format
};
StoredLevel LevelZero();

}  // namespace texcube
