#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"

namespace texcube {

// Decodes a whole picture file held in memory, by its content: BMP with our
// own decoder, PNG with libpng, JPEG with TurboJPEG, WebP with libwebp, each
// after the size its header states has passed the texture limits. Throws
// TextureError naming file when the bytes are no picture, a broken one, or
// too large.
TextureImage DecodePicture(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
