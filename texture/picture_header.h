#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace texcube {

// The picture formats decoded by a library, recognised by their content.
enum class PictureFormat { Png, Jpeg, Webp };

// PNG, JPEG or WebP by the file's first bytes; nullopt for anything else.
std::optional<PictureFormat> SniffPictureFormat(const std::uint8_t* data, std::size_t size);

struct PictureSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The size the picture's header states, read by its library without decoding
// any pixels. Throws TextureError naming file when the header is missing or
// broken.
PictureSize ReadPictureSize(PictureFormat format, const std::uint8_t* data, std::size_t size,
                            const std::string& file);

}  // namespace texcube
