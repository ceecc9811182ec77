// What we rely on of the GL here, to re-check on an upgrade of Mesa:
// - the extension string of a compatibility context lists the three block
//   families by their EXT/ARB names;
// - glCompressedTexImage2D takes a level whose size is not a whole number
//   of blocks (the last row and column of blocks padded);
// - glGetTextureSubImage on a compressed texture gives the decoded texels.
#include "app/frame/block_upload.h"

#include <GL/glext.h>

#include <cstddef>

#include "app/frame/gl_errors.h"
#include "app/frame/gl_extensions.h"
#include "texture/block_size.h"

namespace texcube {
namespace {

// sRGB variants go up as their plain format: every picture is shown and
// read out as its file stores it, none through the sRGB curve.
GLenum GlFormatOf(const BlockPicture& picture, bool alpha) {
  const bool s = picture.is_signed;
  switch (picture.format) {
    case BlockFormat::BC1:
      return alpha ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    case BlockFormat::BC2: return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    case BlockFormat::BC3: return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    case BlockFormat::BC4: return s ? GL_COMPRESSED_SIGNED_RED_RGTC1 : GL_COMPRESSED_RED_RGTC1;
    case BlockFormat::BC5: return s ? GL_COMPRESSED_SIGNED_RG_RGTC2 : GL_COMPRESSED_RG_RGTC2;
    case BlockFormat::BC6H:
      return s ? GL_COMPRESSED_RGB_BPTC_SIGNED_FLOAT : GL_COMPRESSED_RGB_BPTC_UNSIGNED_FLOAT;
    case BlockFormat::BC7: break;
  }
  return GL_COMPRESSED_RGBA_BPTC_UNORM;
}

std::size_t LevelBytes(const BlockLevel& level, BlockFormat format) {
  return static_cast<std::size_t>(BlockLevelBytes(format, level.width, level.height));
}

bool Offers(const BlockFormatsOffered& offered, BlockFormat format) {
  switch (format) {
    case BlockFormat::BC1:
    case BlockFormat::BC2:
    case BlockFormat::BC3: return offered.s3tc;
    case BlockFormat::BC4:
    case BlockFormat::BC5: return offered.rgtc;
    case BlockFormat::BC6H:
    case BlockFormat::BC7: break;
  }
  return offered.bptc;
}

}  // namespace

BlockFormatsOffered BlockFormatsOfGl() {
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (text == nullptr) return {};
  return {HasExtension(text, "GL_EXT_texture_compression_s3tc"),
          HasExtension(text, "GL_ARB_texture_compression_rgtc"),
          HasExtension(text, "GL_ARB_texture_compression_bptc")};
}

bool GoesUpAsBlocks(const BlockFormatsOffered& offered, const BlockPicture& picture) {
  const bool rgtc = picture.format == BlockFormat::BC4 || picture.format == BlockFormat::BC5;
  return Offers(offered, picture.format) && !(rgtc && picture.is_signed);
}

bool UploadBlocks(const BlockPicture& picture, bool alpha) {
  if (picture.levels.empty()) return false;
  for (const BlockLevel& level : picture.levels) {
    if (level.width < 1 || level.height < 1 ||
        level.blocks.size() < LevelBytes(level, picture.format)) {
      return false;
    }
  }
  DiscardGlErrors();
  // A file of one level leaves the GL's own limit, so M builds a chain. Set
  // before the levels arrive: Mesa then makes storage for the whole chain
  // with level 0, where it would otherwise make level 0's alone (under a
  // filter without mipmaps) and copy it into the chain's at the first draw.
  const auto levels = static_cast<GLint>(picture.levels.size());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels > 1 ? levels - 1 : kGlMaxLevel);
  const GLenum format = GlFormatOf(picture, alpha);
  for (std::size_t i = 0; i < picture.levels.size(); ++i) {
    const BlockLevel& level = picture.levels[i];
    glCompressedTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), format, level.width,
                           level.height, 0,
                           static_cast<GLsizei>(LevelBytes(level, picture.format)),
                           level.blocks.data());
  }
  return glGetError() == GL_NO_ERROR;
}

}  // namespace texcube
