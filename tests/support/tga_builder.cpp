/*
 * Puts TGA files together byte by byte. BuildTga writes the header fields in file order and
 * appends the ID, map and pixels unchecked; TgaRlePackets turns plain pixels into packets that a
 * test can pass as those pixels.
 */
#include "tests/support/tga_builder.h"

#include <algorithm>
#include <cstring>

namespace texcube::testing {
namespace {

// TGA stores 16-bit numbers low byte first: 0x1234 becomes 0x34, 0x12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::vector<std::uint8_t> BuildTga(const TgaParts& p) {
  std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(p.id.size()), p.map_type, p.image_type};
  Put16(out, p.map_first);
  Put16(out, p.map_length);
  out.push_back(p.map_entry_bits);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, p.width);
  Put16(out, p.height);
  out.push_back(p.pixel_bits);
  out.push_back(p.descriptor);
  for (const auto* part : {&p.id, &p.map, &p.pixels}) out.insert(out.end(), part->begin(), part->end());
  return out;
}

std::vector<std::uint8_t> TgaRlePackets(const std::vector<std::uint8_t>& pixels, std::size_t pixel_bytes,
                                        std::size_t row_pixels) {
  const std::size_t all = pixels.size() / pixel_bytes;
  // Each row goes through this function again with row_pixels left at 0, so the recursion is one
  // deep. The pixels must make whole rows, as the last is also taken to be row_pixels long.
  if (row_pixels != 0 && row_pixels < all) {
    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at < all; at += row_pixels) {
      const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(at * pixel_bytes);
      const std::vector<std::uint8_t> packed =
          TgaRlePackets({row, row + static_cast<std::ptrdiff_t>(row_pixels * pixel_bytes)}, pixel_bytes);
      out.insert(out.end(), packed.begin(), packed.end());
    }
    return out;
  }
  const std::size_t count = all;
  const auto same = [&](std::size_t a, std::size_t b) {
    return std::memcmp(&pixels[a * pixel_bytes], &pixels[b * pixel_bytes], pixel_bytes) == 0;
  };
  std::vector<std::uint8_t> out;
  std::size_t at = 0;
  while (at < count) {
    std::size_t run = 1;
    while (at + run < count && run < 128 && same(at, at + run)) ++run;
    if (run > 1) {
      // The top bit marks a run and the low seven bits hold its length less one: 5 alike give
      // 0x84, and 300 alike give 0xFF, 0xFF and 0xAB (128 + 128 + 44).
      out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
      out.insert(out.end(), pixels.begin() + static_cast<std::ptrdiff_t>(at * pixel_bytes),
                 pixels.begin() + static_cast<std::ptrdiff_t>((at + 1) * pixel_bytes));
      at += run;
      continue;
    }
    // The pixel at hand is known to start no run, so it is raw. The packet ends before the next
    // equal pair: A B B B becomes 0x00 A, then 0x82 B.
    std::size_t raw = 1;
    while (at + raw < count && raw < 128 && !(at + raw + 1 < count && same(at + raw, at + raw + 1))) ++raw;
    out.push_back(static_cast<std::uint8_t>(raw - 1));
    out.insert(out.end(), pixels.begin() + static_cast<std::ptrdiff_t>(at * pixel_bytes),
               pixels.begin() + static_cast<std::ptrdiff_t>((at + raw) * pixel_bytes));
    at += raw;
  }
  return out;
}

}  // namespace texcube::testing
