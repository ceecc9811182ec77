#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::bmp {

// How the pixel data after the data offset is laid out.
enum class Encoding {
  Indexed,    // 1, 2, 4 or 8 bits per pixel into the palette
  Bgr24,      // 3 bytes per pixel, blue first
  BitFields,  // 16 or 32 bits per pixel, channels picked out by masks
  Rle8,
  Rle4,
  Rle24,  // the OS/2 variant: runs of 3-byte pixels
};

inline bool IsRle(Encoding e) {
  return e == Encoding::Rle8 || e == Encoding::Rle4 || e == Encoding::Rle24;
}

inline bool UsesPalette(Encoding e) {
  return e == Encoding::Indexed || e == Encoding::Rle8 || e == Encoding::Rle4;
}

// What DecodeBmp needs from the headers, already checked: the size passed
// CheckTextureSize, the depth fits the encoding, and both offsets lie inside
// the file with the palette before the pixel data.
struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive; top_down says how rows are stored
  bool top_down = false;
  int bits_per_pixel = 0;
  Encoding encoding = Encoding::Indexed;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue, for BitFields
  std::uint64_t palette_offset = 0;
  std::uint64_t palette_entries = 0;  // how many entries the header announces
  int palette_entry_size = 4;         // 3 in OS/2 1.x files
  std::uint64_t pixel_offset = 0;
};

bool HasSignature(const std::uint8_t* data, std::size_t size);

// Reads the file header and the info header (and the masks that follow a
// 40-byte header). Throws TextureError naming `file` when the file is not a
// BMP, is cut short inside its headers, or uses a layout texcube cannot show.
Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube::bmp
