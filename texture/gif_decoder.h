#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// GIF through giflib, from the bytes in memory: the first frame, placed on
// the logical screen (grown to hold the frame when the frame reaches past
// it), interlaced or not, its palette indices looked up in the frame's own
// colour table or else the global one. When the frame's graphic control
// extension names a transparent index the image is RGBA: that index, and
// the screen around the frame, see-through. Otherwise it is RGB, and the
// screen around the frame has the screen's background colour. Later frames
// are not read. giflib's error becomes the reason of a TextureError naming file.

// True when the bytes start with "GIF87a" or "GIF89a".
bool LooksLikeGif(const std::uint8_t* data, std::size_t size);

// The logical screen's size.
PictureSize ReadGifSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The first frame on its screen, bottom row first, the size checked against
// the texture limits and against what the file's bytes could paint
// (gif_bounds.h) before the image is allocated.
TextureImage DecodeGif(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
