#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// PNG through libpng, from the bytes in memory. Every colour type and bit
// depth, interlaced or not, comes out as the file's own 8-bit values: grey
// spread to red, green and blue, palette indices looked up, 16-bit samples
// cut to their high byte, gAMA and the colour chunks ignored. A picture that
// carries alpha (grey or RGB with alpha, or a tRNS chunk: a palette's alphas,
// the one grey or RGB value that is see-through) keeps it, straight, never
// blended with a background.
// libpng's complaints become TextureError naming file with libpng's reason;
// nothing is printed.

// True when the bytes start with the PNG signature.
bool LooksLikePng(const std::uint8_t* data, std::size_t size);

// The size in the IHDR chunk.
PictureSize ReadPngSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, its size checked against the texture limits and
// against what the rest of the file could inflate to before the image is
// allocated, written straight into it bottom row first: RGBA when the file
// carries alpha, RGB otherwise.
TextureImage DecodePng(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
