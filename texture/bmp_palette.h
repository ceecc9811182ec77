#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "texture/bmp_header.h"

namespace texcube::bmp {

// R, G, B for each of the 256 indices a pixel can carry. Indices the file's
// palette does not reach stay black, so lookups need no range check.
struct Palette {
  std::array<std::uint8_t, 256 * 3> rgb{};
};

// Reads the entries that lie between the headers and the pixel data, at most
// one per index the depth can address (a larger count is a broken header, not
// a larger palette). Throws TextureError when an indexed file has none.
Palette ReadPalette(const Header& header, const std::uint8_t* data, const std::string& file);

}  // namespace texcube::bmp
