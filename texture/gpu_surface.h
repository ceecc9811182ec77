#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/texture_image.h"
#include "texture/input_file.h"
#include "texture/texel_layout.h"

// What the files that hold GPU textures (DDS, KTX) store for a face: its mip
// chain of blocks or of uncompressed texels, and how it becomes a texture
// image.
namespace texcube {

struct SurfaceFormat {
  bool blocks = false;
  BlockFormat block_format = BlockFormat::BC1;  // when blocks
  bool srgb = false;
  bool is_signed = false;
  TexelLayout layout;  // when not blocks
  int channels = 3;
  std::string pixel_format;  // "BC3 sRGB", "RGBA half"

  // The bytes of a width x height level with rows row_alignment bytes
  // apart at least (blocks are never padded).
  std::uint64_t LevelBytes(std::int64_t width, std::int64_t height, std::size_t row_alignment = 1) const;
  std::size_t RowBytes(std::int64_t width, std::size_t row_alignment = 1) const;
};

// Blocks of format, named as BlockPixelFormat names them.
SurfaceFormat BlockSurface(BlockFormat format, int channels, bool srgb = false, bool is_signed = false);
// Uncompressed texels of layout, named pixel_format.
SurfaceFormat TexelSurface(const TexelLayout& layout, std::string pixel_format);

// One stored mip level of a face, already checked to be all in the file.
struct LevelSpan {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::size_t row_bytes = 0;  // uncompressed texels only
};

// The bytes all of a face's levels take, unpadded.
std::uint64_t LevelsBytes(const SurfaceFormat& format, const std::vector<LevelSpan>& levels);

// The image of one face: blocks keep every level, texels decode level 0;
// pixel_format and mip_levels set.
TextureImage SurfaceImage(const SurfaceFormat& format, const std::vector<LevelSpan>& levels,
                          bool first_row_on_top, const std::string& file);

// The image of one face of blocks (format.blocks), its levels read from
// rest one after another, straight into place. arrived counts the bytes
// read: fewer than the levels need only when the file was cut short while
// it was read, which the caller names as its container's truncation.
TextureImage ReadBlockImage(const SurfaceFormat& format, const std::vector<LevelSpan>& levels,
                            bool first_row_on_top, FileRest& rest, std::uint64_t& arrived);

// Six faces in GL's order as one cube-map image of a face's size, its own
// texels empty.
TextureImage CubeImage(std::vector<TextureImage> faces);

// The mip levels a width x height picture can have: down to 1 x 1.
int MostMipLevels(std::int64_t width, std::int64_t height);

// Throws TextureError naming file when a header (container: "DDS", "KTX")
// counts more levels than that.
void CheckMipLevels(const char* container, std::int64_t levels, std::int64_t width, std::int64_t height,
                    const std::string& file);

}  // namespace texcube
