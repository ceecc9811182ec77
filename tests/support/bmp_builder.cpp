/*
 * Lays out a BMP file in memory, writing numbers low byte first and checking no field against
 * another, so a test can ask for sizes and offsets that disagree.
 */
#include "tests/support/bmp_builder.h"

#include <algorithm>

namespace texcube::testing {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> BuildBmp(const BmpParts& p) {
  const std::uint32_t headers = 14 + 40 + 4 * static_cast<std::uint32_t>(p.masks.size());
  // By default the pixels follow the palette: two colours and no masks give 54 + 8 = 62.
  const std::uint32_t offset =
      p.pixel_offset.value_or(headers + 4 * static_cast<std::uint32_t>(p.palette.size()));
  std::vector<std::uint8_t> out = {'B', 'M'};
  Put32(out, offset + static_cast<std::uint32_t>(p.pixels.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(p.width));
  Put32(out, static_cast<std::uint32_t>(p.height));
  Put16(out, 1);
  Put16(out, p.bits);
  Put32(out, p.compression);
  Put32(out, static_cast<std::uint32_t>(p.pixels.size()));
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, p.colors_used.value_or(static_cast<std::uint32_t>(p.palette.size())));
  Put32(out, 0);
  for (std::uint32_t mask : p.masks) Put32(out, mask);
  for (std::uint32_t rgb : p.palette) Put32(out, rgb);
  // A larger offset leaves a gap filled with zeros. The max keeps a smaller one from cutting off
  // headers already written; the pixels then simply follow them.
  out.resize(std::max<std::size_t>(out.size(), offset));
  out.insert(out.end(), p.pixels.begin(), p.pixels.end());
  return out;
}

}  // namespace texcube::testing
