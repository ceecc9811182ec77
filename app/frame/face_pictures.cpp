// The kinds of picture a face texture object takes besides 8-bit texels:
// GPU blocks as their file stores them (decoded here when the GL lacks
// their format), and float values shown through the exposure. The object is
// bound and the context current for every call.
#include "app/frame/face_textures.h"

#include <cstddef>
#include <memory>

#include "app/frame/float_texels.h"
#include "app/frame/texture_upload.h"
#include "texture/block_size.h"
#include "image/tone_map.h"
#include "texture/block_decode.h"
#include "texture/texture_error.h"

namespace texcube {

const BlockFormatsOffered& FaceTextures::Offered() const {
  if (!offered_) offered_ = BlockFormatsOfGl();
  return *offered_;
}

// Blocks the GL takes cannot be scaled to fit its size limit as texels are;
// BC6H and BC7 have no decoder of ours for a GL that lacks them.
std::optional<std::string> FaceTextures::Refusal(const TextureImage& image,
                                                 GLint max_side) const {
  const bool as_blocks = image.blocks && GoesUpAsBlocks(Offered(), *image.blocks);
  if (image.blocks && !as_blocks) {
    const BlockFormat format = image.blocks->format;
    if (format == BlockFormat::BC6H || format == BlockFormat::BC7) {
      return "OpenGL here does not take " + BlockFormatName(format) + " textures";
    }
  }
  const bool fits = !as_blocks || (image.width <= max_side && image.height <= max_side);
  if (fits && GlWouldTake(image.width, image.height, max_side)) return std::nullopt;
  return NotTakenReason(image.width, image.height);
}

bool FaceTextures::Put(Picture& picture, const TextureImage& image, GLint max_side) {
  // An object reused after a file's own chain must build its chains again.
  if (picture.own_levels) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kGlMaxLevel);
  picture.alpha = image.has_alpha();
  picture.mipmapped = false;
  picture.upside_down = false;
  picture.own_levels = false;
  picture.grey = false;
  picture.floats.reset();
  picture.float_channels = 0;
  picture.exposed = 0;
  if (image.blocks && image.blocks->format == BlockFormat::BC6H) {
    return PutFloatBlocks(picture, image, max_side);
  }
  if (image.blocks) return PutBlocks(picture, image, max_side);
  if (image.is_hdr()) return PutFloats(picture, image, max_side);
  return UploadTextureImage(image.texels, image.width, image.height, max_side, image.channels);
}

// Where the GL lacks the format (or would show signed values otherwise),
// BC1-BC5 go up as their texels, upright and with a chain the GL builds, as
// any decoded picture.
bool FaceTextures::PutBlocks(Picture& picture, const TextureImage& image, GLint max_side) {
  const BlockPicture& blocks = *image.blocks;
  if (!GoesUpAsBlocks(Offered(), blocks)) {
    try {
      const TextureImage decoded = DecodeBlocks(image, "");
      return UploadTextureImage(decoded.texels, decoded.width, decoded.height, max_side,
                                decoded.channels);
    } catch (const TextureError&) {
      return false;
    }
  }
  if (!UploadBlocks(blocks, image.has_alpha())) return false;
  picture.upside_down = blocks.first_row_on_top;
  picture.grey = blocks.format == BlockFormat::BC4;
  picture.own_levels = blocks.levels.size() > 1;
  picture.mipmapped = picture.own_levels;
  return true;
}

// BC6H is read back once as the GL decodes it, and is from then on a
// picture of float values like any other: its 8-bit texels replace the
// blocks, with a chain the GL builds.
bool FaceTextures::PutFloatBlocks(Picture& picture, const TextureImage& image, GLint max_side) {
  const BlockPicture& blocks = *image.blocks;
  if (!UploadBlocks(blocks, false)) return false;
  auto values = std::make_shared<const std::vector<float>>(
      ReadBackFloats(image.width, image.height, blocks.first_row_on_top));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kGlMaxLevel);
  const std::vector<std::uint8_t> texels = ToneMapped(*values, 3, display_.exposure);
  if (!UploadTextureImage(texels, image.width, image.height, max_side, 3)) return false;
  picture.alpha = false;
  picture.floats = std::move(values);
  picture.float_channels = 3;
  picture.exposed = display_.exposure;
  return true;
}

// Shown at the exposure set now: the reader's texels are exposure 0's.
bool FaceTextures::PutFloats(Picture& picture, const TextureImage& image, GLint max_side) {
  const int channels = image.channels;
  const int exposure = display_.exposure;
  const bool shown = exposure == 0 && image.texels.size() == image.texel_bytes();
  const std::vector<std::uint8_t> mapped = shown ? std::vector<std::uint8_t>()
                                                 : ToneMapped(*image.hdr, channels, exposure);
  if (!UploadTextureImage(shown ? image.texels : mapped, image.width, image.height, max_side,
                          channels)) {
    return false;
  }
  picture.floats = image.hdr;
  picture.float_channels = channels;
  picture.exposed = exposure;
  return true;
}

// The chain built from the texels before shows the old exposure: it is
// built again when next asked for.
void FaceTextures::Expose(Picture& picture) {
  UploadExposed(*picture.floats, picture.width, picture.height, picture.float_channels,
                display_.exposure, MaxTextureSide());
  picture.exposed = display_.exposure;
  picture.mipmapped = false;
}

void FaceTextures::FloatsAt(const Picture& picture, int column, int row, TexelValue& value) {
  const std::size_t n = static_cast<std::size_t>(picture.float_channels);
  const std::size_t at = n * (static_cast<std::size_t>(row) * picture.width + column);
  if (column < 0 || row < 0 || at + n > picture.floats->size()) return;
  value.float_channels = picture.float_channels;
  for (std::size_t c = 0; c < n; ++c) value.floats[c] = (*picture.floats)[at + c];
}

}  // namespace texcube
