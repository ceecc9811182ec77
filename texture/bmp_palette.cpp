/*
 * Loads the file's blue-first palette entries into an RGB table, taking the smallest of the
 * announced count, the depth's index range and the space before the pixel data.
 */
#include "texture/bmp_palette.h"

#include <algorithm>

#include "texture/texture_error.h"

namespace texcube::bmp {

Palette ReadPalette(const Header& header, const std::uint8_t* data, const std::string& file) {
  // ParseHeader guarantees pixel_offset >= palette_offset, so this cannot wrap. With offsets 1078
  // and 54 and 4-byte entries, room is 1024 / 4 = 256.
  const std::uint64_t room =
      (header.pixel_offset - header.palette_offset) / static_cast<unsigned>(header.palette_entry_size);
  const std::uint64_t addressable = std::uint64_t{1} << header.bits_per_pixel;
  const std::uint64_t count = std::min({header.palette_entries, addressable, room});
  if (count == 0) {
    throw TextureError(file, "its " + std::to_string(header.bits_per_pixel) +
                                 "-bit pixels index a colour palette that the file does not hold");
  }
  Palette palette;
  const std::uint8_t* entry = data + header.palette_offset;
  for (std::uint64_t i = 0; i < count; ++i, entry += header.palette_entry_size) {
    palette.rgb[3 * i] = entry[2];
    palette.rgb[3 * i + 1] = entry[1];
    palette.rgb[3 * i + 2] = entry[0];
  }
  return palette;
}

}  // namespace texcube::bmp
