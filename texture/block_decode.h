#pragma once

#include <string>

#include "image/texture_image.h"

namespace texcube {

// The 8-bit texels of a block picture's first level, for what has no GL
// (the converter) and for the GL where it lacks the format: an image of
// the same size and channels, bottom row first whatever the blocks' row
// order, without the blocks; format, pixel_format and mip_levels kept. An
// image without blocks is returned as it is.
//
// BC1-BC3 decode as they are (BC1's punched-through texels black and, in an
// RGBA image, clear); BC4 shows as grey, BC5 as red and green with no blue;
// signed BC4 and BC5 values -1..1 show as 0..255, 0 as 128. The sRGB flag
// changes nothing: the bytes are the stored ones.
//
// Throws TextureError naming file for BC6H and BC7, which only the GL
// decodes, and for a level shorter than its size needs.
TextureImage DecodeBlocks(const TextureImage& image, const std::string& file);

}  // namespace texcube
