#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "image/uninitialised_allocator.h"

namespace texcube {

// GPU block compression as files store it (DDS, KTX): 4x4 texels a block,
// 8 bytes a block for BC1 and BC4, 16 for the others.
enum class BlockFormat { BC1, BC2, BC3, BC4, BC5, BC6H, BC7 };

// A level's bytes. Sized without zeroes, so that a reader can read the
// file's blocks straight into them.
using LevelBlocks = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// One mip level's blocks: rows of blocks, each row left to right.
struct BlockLevel {
  int width = 0;  // in texels, not rounded up to whole blocks
  int height = 0;
  LevelBlocks blocks;
};

// A picture kept in the blocks its file stores, for the GL to take as they
// are. The blocks cannot be turned upside down cheaply, so they keep the
// file's row order and say which it is.
struct BlockPicture {
  BlockFormat format = BlockFormat::BC1;
  bool srgb = false;        // BC1-3 and BC7: the sRGB variant
  bool is_signed = false;   // BC4/BC5 SNORM, BC6H SF16
  bool first_row_on_top = true;  // DDS always; KTX as its orientation says
  std::vector<BlockLevel> levels;  // the file's mip chain, level 0 first
};

// A decoded texture: channels * width * height bytes, bottom row first, x
// left to right, no padding between rows. Three channels are R, G, B; four
// are R, G, B and alpha (straight, not premultiplied), for pictures whose
// file carries alpha.
//
// Beside the 8-bit texels a picture may carry what its file stores that
// bytes cannot hold (shared, so copies of the image stay cheap):
// - hdr: float values (.hdr, .exr, float DDS and KTX), channels a texel, laid
//   out as texels; texels then hold them shown at exposure 0.
// - blocks: GPU-compressed blocks; texels are then empty until decoded.
// A cube map file (DDS, KTX) gives six faces in GL's face order instead,
// each an image of its own, and its own texels stay empty.
struct TextureImage {
  TextureImage() = default;
  TextureImage(int w, int h, std::vector<std::uint8_t> t, int c = 3)
      : width(w), height(h), texels(std::move(t)), channels(c) {}

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> texels;
  int channels = 3;

  std::shared_ptr<const std::vector<float>> hdr;
  std::shared_ptr<const BlockPicture> blocks;
  std::vector<TextureImage> cube_faces;
  // The file's format as the format table names it ("PNG", "DDS"), and how
  // it stores the texels, for the help panel ("BC7 sRGB",
  // "RGBA half"); empty for 8-bit RGB(A) as decoded. The mip levels the
  // file stores, 1 for none.
  std::string format;
  std::string pixel_format;
  int mip_levels = 1;

  bool has_alpha() const { return channels == 4; }
  bool is_hdr() const { return hdr != nullptr; }
  std::size_t texel_bytes() const {
    return static_cast<std::size_t>(channels) * static_cast<std::size_t>(width) *
           static_cast<std::size_t>(height);
  }
};

}  // namespace texcube
