/*
 * Turns surfaces laid out for a GPU into TextureImages, either keeping compressed blocks as they
 * are or reading plain texels. BlockSurface and TexelSurface describe the format, and a list of
 * LevelSpans gives the mip levels, largest first. SurfaceImage works from bytes in memory, while
 * ReadBlockImage pulls blocks from a FileRest and can end up with fewer levels than were listed.
 * CubeImage then joins finished faces into one image.
 */
#include "texture/gpu_surface.h"

#include <algorithm>
#include <memory>

#include "image/size_text.h"
#include "texture/block_size.h"
#include "texture/decode_watch.h"
#include "texture/texture_error.h"

namespace texcube {

// Rounds the row up to a multiple of row_alignment, which must not be 0: 5 texels of 3 bytes are
// 15 bytes, and 16 when aligned to 4.
std::size_t SurfaceFormat::RowBytes(std::int64_t width, std::size_t row_alignment) const {
  const std::size_t tight = static_cast<std::size_t>(width) * layout.texel_bytes();
  return (tight + row_alignment - 1) / row_alignment * row_alignment;
}

std::uint64_t SurfaceFormat::LevelBytes(std::int64_t width, std::int64_t height,
                                        std::size_t row_alignment) const {
  // Blocks are packed without row padding here, so row_alignment has no effect on them.
  if (blocks) return BlockLevelBytes(block_format, width, height);
  return std::uint64_t{RowBytes(width, row_alignment)} * static_cast<std::uint64_t>(height);
}

SurfaceFormat BlockSurface(BlockFormat format, int channels, bool srgb, bool is_signed) {
  SurfaceFormat surface;
  surface.blocks = true;
  surface.block_format = format;
  surface.srgb = srgb;
  surface.is_signed = is_signed;
  surface.channels = channels;
  // This picture holds no levels; it only carries the format's facts to BlockPixelFormat, which
  // makes the name.
  BlockPicture named;
  named.format = format;
  named.srgb = srgb;
  named.is_signed = is_signed;
  surface.pixel_format = BlockPixelFormat(named);
  return surface;
}

SurfaceFormat TexelSurface(const TexelLayout& layout, std::string pixel_format) {
  SurfaceFormat surface;
  surface.layout = layout;
  surface.channels = layout.channels();
  surface.pixel_format = std::move(pixel_format);
  return surface;
}

namespace {

// The face's blocks with no level yet, checked against the decode budget.
std::shared_ptr<BlockPicture> NoLevelsYet(const SurfaceFormat& format, const std::vector<LevelSpan>& levels,
                                          bool first_row_on_top) {
  // The sum over all levels is checked before the first level's buffer is allocated, so callers
  // need no check of their own.
  CheckDecodeBudget(LevelsBytes(format, levels));
  auto picture = std::make_shared<BlockPicture>();
  picture->format = format.block_format;
  picture->srgb = format.srgb;
  picture->is_signed = format.is_signed;
  picture->first_row_on_top = first_row_on_top;
  return picture;
}

// The size is that of the first level, and levels is the count the caller lists, which may be more
// than picture holds.
TextureImage BlockImage(const SurfaceFormat& format, std::shared_ptr<BlockPicture> picture,
                        const LevelSpan& first, std::size_t levels) {
  TextureImage image;
  image.width = first.width;
  image.height = first.height;
  image.channels = format.channels;
  image.blocks = std::move(picture);
  image.pixel_format = format.pixel_format;
  image.mip_levels = static_cast<int>(levels);
  return image;
}

}  // namespace

std::uint64_t LevelsBytes(const SurfaceFormat& format, const std::vector<LevelSpan>& levels) {
  std::uint64_t bytes = 0;
  for (const LevelSpan& level : levels) bytes += format.LevelBytes(level.width, level.height);
  return bytes;
}

TextureImage SurfaceImage(const SurfaceFormat& format, const std::vector<LevelSpan>& levels,
                          bool first_row_on_top, const std::string& file) {
  // An empty list throws std::out_of_range here, before anything is allocated.
  const LevelSpan& first = levels.at(0);
  if (format.blocks) {
    auto picture = NoLevelsYet(format, levels, first_row_on_top);
    for (const LevelSpan& level : levels) {
      LevelBlocks blocks(static_cast<std::size_t>(format.LevelBytes(level.width, level.height)));
      // Each span's data must hold the full LevelBytes of its level, as the copy takes that many
      // without looking at row_bytes.
      std::copy_n(level.data, blocks.size(), blocks.data());
      picture->levels.push_back({level.width, level.height, std::move(blocks)});
    }
    return BlockImage(format, std::move(picture), first, levels.size());
  }
  // Of plain texels only the first level is read; the others are merely counted in mip_levels.
  TextureImage image = ReadTexels(first.data, format.layout, first.width, first.height, first.row_bytes,
                                  first_row_on_top, file);
  image.pixel_format = format.pixel_format;
  image.mip_levels = static_cast<int>(levels.size());
  return image;
}

TextureImage ReadBlockImage(const SurfaceFormat& format, const std::vector<LevelSpan>& levels,
                            bool first_row_on_top, FileRest& rest, std::uint64_t& arrived) {
  auto picture = NoLevelsYet(format, levels, first_row_on_top);
  for (const LevelSpan& level : levels) {
    LevelBlocks blocks(static_cast<std::size_t>(format.LevelBytes(level.width, level.height)));
    const std::size_t got = rest.Read(blocks.data(), blocks.size());
    // Added to, not set, so that one counter can run over several calls. It includes the bytes of
    // a level that was cut short.
    arrived += got;
    // A level that arrives in part is dropped and ends the reading, as later levels follow it in
    // the file. With three levels listed and the second cut short, the picture holds one level but
    // mip_levels stays 3.
    if (got < blocks.size()) break;
    picture->levels.push_back({level.width, level.height, std::move(blocks)});
  }
  return BlockImage(format, std::move(picture), levels.at(0), levels.size());
}

TextureImage CubeImage(std::vector<TextureImage> faces) {
  TextureImage cube;
  // The first face speaks for the whole cube, so faces should agree in size and format; this does
  // not compare them. The facts are copied before faces is moved from, and the cube has no texels
  // or blocks of its own.
  cube.width = faces.at(0).width;
  cube.height = faces[0].height;
  cube.channels = faces[0].channels;
  cube.pixel_format = faces[0].pixel_format;
  cube.mip_levels = faces[0].mip_levels;
  cube.cube_faces = std::move(faces);
  return cube;
}

int MostMipLevels(std::int64_t width, std::int64_t height) {
  int levels = 1;
  // Halving the longer side, rounded down, until it is 1: 256 x 64 takes 8 halvings and so has 9
  // levels, while 5 x 3 goes 5, 2, 1 and has 3.
  for (std::int64_t side = std::max(width, height); side > 1; side /= 2) ++levels;
  return levels;
}

void CheckMipLevels(const char* container, std::int64_t levels, std::int64_t width, std::int64_t height,
                    const std::string& file) {
  const int most = MostMipLevels(width, height);
  // A chain that stops early is accepted; only a count beyond the 1 x 1 level is refused.
  if (levels <= most) return;
  throw TextureError(file, std::string("the ") + container + " header counts " + std::to_string(levels) +
                               " mip levels, where a " + SizeText(width, height) + " picture has at most " +
                               std::to_string(most));
}

}  // namespace texcube
