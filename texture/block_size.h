#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"

namespace texcube {

// 8 bytes a 4x4 block for BC1 and BC4, 16 for the others.
std::size_t BlockBytes(BlockFormat format);

// The bytes of one width x height level: whole blocks, the last column and
// row of them only partly used when a side is no multiple of 4.
std::uint64_t BlockLevelBytes(BlockFormat format, std::int64_t width, std::int64_t height);

// "BC1" ... "BC7", "BC6H".
std::string BlockFormatName(BlockFormat format);

// How a picture of these blocks is named beside its format: "BC1",
// "BC3 sRGB", "BC4 signed", "BC6H float", "BC6H signed float".
std::string BlockPixelFormat(const BlockPicture& picture);

}  // namespace texcube
