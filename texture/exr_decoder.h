#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// OpenEXR pictures through the OpenEXR library, from the bytes in memory:
// the first part of the file (a multi-part file's others are not read),
// scanlines or tiles (a tiled file's full-size level), every compression
// the library decodes, channels of half, float or uint. The plain layer is
// shown (exr_layer.h): RGB, RGBA, or Y as grey, with A as well; its values
// are kept as floats (TextureImage::hdr), the texels show them at exposure
// 0. The data window is the picture; the display window is not used.
// The library runs without threads of its own: the viewer decodes on its
// own workers.

// True for the magic number 76 2f 31 01.
bool LooksLikeExr(const std::uint8_t* data, std::size_t size);

// The size of the data window.
PictureSize ReadExrSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// The whole picture, bottom row first, read in bands of rows reported to
// the decode watch between them. Before the library reads the file its
// headers are checked for what they would make it allocate
// (exr_header_check.h), the size against the texture limits among it.
// Throws TextureError naming file when there is no plain layer or the
// library refuses the file, with the library's reason.
TextureImage DecodeExr(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
