#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::tga {

// The 18-byte header every TGA file starts with (all fields little-endian),
// and what follows it: the image ID, the colour map, the pixels. TGA has no
// signature, so a header is recognised by being one we can read: a known
// image type, colour-map fields that fit it, a pixel depth the type allows.
constexpr std::size_t kHeaderBytes = 18;

enum class Kind { kColourMapped, kTrueColour, kGrey };

struct Header {
  std::uint8_t id_length = 0;
  std::uint8_t map_type = 0;    // 1: a colour map follows the ID
  std::uint8_t image_type = 0;  // 1, 2, 3; plus 8 for run-length packets
  std::uint16_t map_first = 0;  // the index of the map's first entry
  std::uint16_t map_length = 0;
  std::uint8_t map_entry_bits = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t pixel_bits = 0;
  std::uint8_t descriptor = 0;  // alpha bits 0-3, right-to-left 4, top-to-bottom 5

  Kind kind() const;
  bool run_length() const { return (image_type & 8) != 0; }
  bool top_row_first() const { return (descriptor & 0x20) != 0; }
  bool right_to_left() const { return (descriptor & 0x10) != 0; }
  // The pixels (or map entries) carry alpha in their attribute bits: 16 and
  // 32 bits a pixel, 16-bit grey included, when the descriptor counts any.
  bool has_alpha() const;
  std::size_t pixel_bytes() const { return (pixel_bits + 7u) / 8u; }
  std::size_t map_entry_bytes() const { return (map_entry_bits + 7u) / 8u; }
  // Where the colour map starts, and the pixels.
  std::size_t map_offset() const { return kHeaderBytes + id_length; }
  std::size_t pixel_offset() const;
};

// The fields of the first kHeaderBytes bytes at data.
Header ReadHeader(const std::uint8_t* data);

// Why header is not a TGA header we read, or "" when it is.
std::string HeaderProblem(const Header& header);

// The header of the file, refused with a TextureError naming file when it
// is shorter than a header or HeaderProblem finds something.
Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube::tga
