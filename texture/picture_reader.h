#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_formats.h"

namespace texcube {

// The format whose signature the bytes start with, nullptr for none. The
// signatures are tried by their rank, each rank in the table's order: PNG,
// JPEG, WebP, GIF, TIFF, then BMP, then a plausible TGA header.
const PictureFormat* SniffPictureFormat(const std::uint8_t* data, std::size_t size);

// Decodes a whole picture file held in memory, by its content, with the
// decoder of the format it sniffs as (or, when none, of the format that
// takes unsniffed files by file's extension: TGA), after the size its header
// states has passed the texture limits. Throws TextureError naming file when the bytes
// are no picture, a broken one, or too large.
TextureImage DecodePicture(const std::uint8_t* data, std::size_t size, const std::string& file);

// The picture in the file at path, by its content as DecodePicture takes
// it, the file read whole into memory unless its format reads on from the
// open file. Throws TextureError naming path, also when the file is larger
// than max_bytes.
TextureImage ReadPictureFile(const std::string& path, std::uint64_t max_bytes);

// The image with the format's name on it (and on its cube faces), for the
// help panel.
TextureImage Named(TextureImage image, const PictureFormat& format);

}  // namespace texcube
