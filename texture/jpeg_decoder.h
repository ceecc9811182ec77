#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// JPEG through libjpeg-turbo's scanline API, from the bytes in memory: colour
// and grey pictures as RGB (grey spread to all three channels), baseline,
// progressive and arithmetic-coded. CMYK and YCCK pictures are refused: their
// colours need a colour profile to mean anything on screen. A progressive
// picture with more scans than libjpeg-turbo's limit is refused, and so is a
// picture whose data libjpeg warns about (cut short, corrupt): it would
// decode to grey or smeared blocks. The reasons are libjpeg's own.

// True when the bytes start like a JPEG file.
bool LooksLikeJpeg(const std::uint8_t* data, std::size_t size);

// The size in the frame header.
PictureSize ReadJpegSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, its size checked against the texture limits before the
// image is allocated, decoded straight into it bottom row first.
TextureImage DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
