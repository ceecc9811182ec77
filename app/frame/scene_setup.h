#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "core/viewer_state.h"

namespace texcube {

// The fixed GL state for the whole run, in this order: depth test, unpack
// alignment, the texture upload, texture parameters and environment, flat
// shading, the start-up frustum, the viewport for the client size and the
// base model-view translation. Needs a current context. Returns false when
// the GL does not take the texture (out of memory, or a texture image whose
// buffer does not match its size); the state is then set up otherwise.
bool SetupScene(const ViewerState& s, float client_width, float client_height);

// Uploads the texture image to level 0 of GL_TEXTURE_2D with unpack
// alignment 1 already set. A side above max_side is scaled down to max_side
// with gluScaleImage, so an oversized picture still shows instead of leaving
// a white cube. Returns false when the GL or GLU reports an error.
bool UploadTexture(const ViewerState& s, GLint max_side);
// The same for an image held outside the state: rgb holds 3 * width * height
// bytes laid out as TextureData.
bool UploadTextureImage(const std::vector<std::uint8_t>& rgb, GLint width, GLint height,
                        GLint max_side);

}  // namespace texcube
