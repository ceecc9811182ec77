#include "texture/block_decode.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "texture/block_size.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

// What we rely on in libsquish 1.15:
// - squish::Decompress writes 16 texels of R, G, B, A, rows top first, for
//   kDxt1, kDxt3 and kDxt5; kDxt5's first 8 bytes are the alpha block, its
//   last 8 the colour block.
// - Its kBc4 and kBc5 compress (red into one alpha-style block; red then
//   green into two) but do not decompress: Decompress reads those blocks as
//   BC1 colour. So each BC4 channel block is decoded as the alpha half of a
//   BC3 block, whose interpolation is the same.
namespace texcube {
namespace {

using Texels = std::array<std::uint8_t, 64>;  // 16 texels, RGBA, top row first

// A signed channel block as an unsigned one: the endpoints' sign bit
// flipped keeps their order (which chooses the 8- or 6-value ramp) and
// moves every interpolated value by 128: an endpoint of -127 (or -128, which
// counts as -127) reads 1, the 6-value ramp's own -1 reads 0.
std::array<std::uint8_t, 8> Unsigned(const std::uint8_t* block, bool is_signed) {
  std::array<std::uint8_t, 8> out;
  std::copy_n(block, 8, out.begin());
  if (is_signed) {
    for (int k = 0; k < 2; ++k) {
      if (out[k] == 0x80) out[k] = 0x81;
      out[k] ^= 0x80;
    }
  }
  return out;
}

// One BC4 channel block's 16 values into channel of texels.
void DecodeChannel(const std::uint8_t* block, bool is_signed, int channel, Texels& texels) {
  std::array<std::uint8_t, 16> bc3{};
  const std::array<std::uint8_t, 8> values = Unsigned(block, is_signed);
  std::copy(values.begin(), values.end(), bc3.begin());
  Texels decoded;
  squish::Decompress(decoded.data(), bc3.data(), squish::kDxt5);
  for (int t = 0; t < 16; ++t) texels[4 * t + channel] = decoded[4 * t + 3];
}

void DecodeBlock(const BlockPicture& picture, const std::uint8_t* block, Texels& texels) {
  texels.fill(0);
  switch (picture.format) {
    case BlockFormat::BC1: squish::Decompress(texels.data(), block, squish::kDxt1); return;
    case BlockFormat::BC2: squish::Decompress(texels.data(), block, squish::kDxt3); return;
    case BlockFormat::BC3: squish::Decompress(texels.data(), block, squish::kDxt5); return;
    case BlockFormat::BC4:
      DecodeChannel(block, picture.is_signed, 0, texels);
      for (int t = 0; t < 16; ++t) texels[4 * t + 1] = texels[4 * t + 2] = texels[4 * t];
      return;
    case BlockFormat::BC5:
      DecodeChannel(block, picture.is_signed, 0, texels);
      DecodeChannel(block + 8, picture.is_signed, 1, texels);
      return;
    case BlockFormat::BC6H:
    case BlockFormat::BC7: return;  // refused before
  }
}

void CheckDecodable(const BlockPicture& picture, const std::string& file) {
  if (picture.format == BlockFormat::BC6H || picture.format == BlockFormat::BC7) {
    throw TextureError(file, "its " + BlockFormatName(picture.format) +
                                 " blocks cannot be decoded without the graphics card: texcube "
                                 "decodes BC1 to BC5 itself");
  }
  const BlockLevel& level = picture.levels.at(0);
  const std::uint64_t needed = BlockLevelBytes(picture.format, level.width, level.height);
  if (level.blocks.size() < needed) {
    throw TextureError(file, "the file is truncated: its " + SizeText(level.width, level.height) +
                                 " blocks need " + std::to_string(needed) + " bytes, but only " +
                                 std::to_string(level.blocks.size()) + " are there");
  }
}

// A block's texels at column x and row y of the file, counted in its own
// row order, into the image, bottom row first; what lies past the image's
// sides is dropped.
void Place(const Texels& texels, std::size_t x, std::size_t y, bool first_row_on_top,
           TextureImage& image) {
  const std::size_t width = static_cast<std::size_t>(image.width);
  const std::size_t height = static_cast<std::size_t>(image.height);
  const std::size_t channels = static_cast<std::size_t>(image.channels);
  for (std::size_t ty = 0; ty < 4 && y + ty < height; ++ty) {
    const std::size_t at = first_row_on_top ? height - 1 - (y + ty) : y + ty;
    std::uint8_t* dst = image.texels.data() + (at * width + x) * channels;
    for (std::size_t tx = 0; tx < 4 && x + tx < width; ++tx) {
      std::copy_n(&texels[(4 * ty + tx) * 4], channels, dst + tx * channels);
    }
  }
}

}  // namespace

TextureImage DecodeBlocks(const TextureImage& image, const std::string& file) {
  if (!image.blocks) return image;
  const BlockPicture& picture = *image.blocks;
  CheckDecodable(picture, file);
  const BlockLevel& level = picture.levels[0];
  TextureImage out = NewTextureImage(level.width, level.height, image.channels, file);
  out.format = image.format;
  out.pixel_format = image.pixel_format;
  out.mip_levels = image.mip_levels;

  const std::size_t across = (std::size_t(level.width) + 3) / 4;
  const std::size_t down = (std::size_t(level.height) + 3) / 4;
  const std::uint8_t* block = level.blocks.data();
  Texels texels;
  for (std::size_t by = 0; by < down; ++by) {
    for (std::size_t bx = 0; bx < across; ++bx, block += BlockBytes(picture.format)) {
      DecodeBlock(picture, block, texels);
      Place(texels, 4 * bx, 4 * by, picture.first_row_on_top, out);
    }
  }
  return out;
}

}  // namespace texcube
