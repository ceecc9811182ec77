#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "texture/picture_decoder.h"

namespace texcube {

// PNG or JPEG by the file's first bytes; nullopt for anything else.
std::optional<PictureFormat> SniffPictureFormat(const std::uint8_t* data, std::size_t size);

struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The size a PNG (its IHDR chunk) or a JPEG (its frame header) states, read
// without decoding anything. Throws TextureError naming file when the header
// is missing or broken.
PictureSize ReadPictureSize(PictureFormat format, const std::uint8_t* data, std::size_t size,
                            const std::string& file);

}  // namespace texcube
