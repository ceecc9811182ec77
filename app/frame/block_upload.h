#pragma once

#include <GL/gl.h>

#include "image/texture_image.h"

namespace texcube {

// Which families of GPU blocks the GL takes as they are.
struct BlockFormatsOffered {
  bool s3tc = false;  // BC1-BC3
  bool rgtc = false;  // BC4, BC5
  bool bptc = false;  // BC6H, BC7
};

// From the current context's extensions.
BlockFormatsOffered BlockFormatsOfGl();
// Whether the picture goes to the GL as its blocks: its format offered, and
// not signed BC4/BC5, which the GL samples as -1..1 and the frame clamps to
// black below 0, where their decoded texels (and so the converter and the
// readout) show -1..1 as 0..255.
bool GoesUpAsBlocks(const BlockFormatsOffered& offered, const BlockPicture& picture);

// GL_TEXTURE_MAX_LEVEL as a new texture object has it.
constexpr GLint kGlMaxLevel = 1000;

// Every level of the blocks into the texture bound to GL_TEXTURE_2D, as
// they are, its GL_TEXTURE_MAX_LEVEL the last of them, so minifying uses
// the file's own chain (a single level leaves kGlMaxLevel). alpha chooses BC1's format with its one-bit alpha.
// False when the blocks do not fill their levels or the GL reports an error.
bool UploadBlocks(const BlockPicture& picture, bool alpha);

}  // namespace texcube
