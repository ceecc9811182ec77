#include "texture/block_size.h"

namespace texcube {

std::size_t BlockBytes(BlockFormat format) {
  return format == BlockFormat::BC1 || format == BlockFormat::BC4 ? 8 : 16;
}

std::uint64_t BlockLevelBytes(BlockFormat format, std::int64_t width, std::int64_t height) {
  const auto across = static_cast<std::uint64_t>((width + 3) / 4);
  const auto down = static_cast<std::uint64_t>((height + 3) / 4);
  return across * down * BlockBytes(format);
}

std::string BlockFormatName(BlockFormat format) {
  switch (format) {
    case BlockFormat::BC1: return "BC1";
    case BlockFormat::BC2: return "BC2";
    case BlockFormat::BC3: return "BC3";
    case BlockFormat::BC4: return "BC4";
    case BlockFormat::BC5: return "BC5";
    case BlockFormat::BC6H: return "BC6H";
    case BlockFormat::BC7: return "BC7";
  }
  return "BC?";
}

std::string BlockPixelFormat(const BlockPicture& picture) {
  const std::string name = BlockFormatName(picture.format);
  // BC6H holds half floats, signed or not; the others 8-bit values, which
  // BC4 and BC5 may read as signed and BC1-3 and BC7 as sRGB.
  if (picture.format == BlockFormat::BC6H) {
    return name + (picture.is_signed ? " signed float" : " float");
  }
  if (picture.is_signed) return name + " signed";
  return picture.srgb ? name + " sRGB" : name;
}

}  // namespace texcube
