#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/rgba_image.h"
#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// PNG through libpng, from the bytes in memory. Every colour type and bit
// depth, interlaced or not, comes out as the file's own 8-bit values: grey
// spread to red, green and blue, palette indices looked up, alpha (and a
// palette's tRNS) dropped rather than blended with a background, 16-bit
// samples cut to their high byte, gAMA and the colour chunks ignored.
// libpng's complaints become TextureError naming file with libpng's reason;
// nothing is printed.

// True when the bytes start with the PNG signature.
bool LooksLikePng(const std::uint8_t* data, std::size_t size);

// The size in the IHDR chunk.
PictureSize ReadPngSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, its size checked against the texture limits and
// against what the rest of the file could inflate to before the image is
// allocated, written straight into it bottom row first.
TextureImage DecodePng(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture with its alpha, for what is shown over a background
// rather than on the cube (the window icon); the viewer's pictures never
// come this way. The same values as DecodePng plus an alpha channel: the
// file's own, or tRNS made into one (a palette's alphas; the single grey or
// RGB value that is see-through), or opaque. Top row first, as the file and
// FLTK order them; the same size limits and errors as DecodePng.
RgbaImage DecodePngWithAlpha(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
