/*
 * Writes DDS files field by field, low byte first, and makes compressed blocks to put in them.
 * BlockDds and Dx10Dds fill in a DdsParts that a test may still alter before BuildDds turns it
 * into bytes. The sizes in the header are not checked against the data.
 */
#include "tests/support/dds_builder.h"

#include <squish.h>

namespace texcube::testing {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

}  // namespace

std::vector<std::uint8_t> BuildDds(const DdsParts& p) {
  std::vector<std::uint8_t> out = {'D', 'D', 'S', ' '};
  for (const std::uint32_t v : {124u, p.flags, p.height, p.width, 0u, p.depth, p.mip_count}) Put32(out, v);
  // The reserved words, left zero: 4 + 28 bytes so far, so the pixel format starts at byte 76.
  out.resize(out.size() + 44);
  Put32(out, 32);
  Put32(out, p.pf_flags);
  // A shorter code is padded with zeros and a longer one cut, keeping the field at 4 bytes.
  for (std::size_t k = 0; k < 4; ++k) out.push_back(k < p.four_cc.size() ? p.four_cc[k] : 0);
  Put32(out, p.bit_count);
  for (const std::uint32_t mask : p.masks) Put32(out, mask);
  for (const std::uint32_t v : {p.caps, p.caps2, 0u, 0u, 0u}) Put32(out, v);
  // The format number alone decides this; the FourCC is not looked at.
  if (p.dxgi_format != 0) {
    for (const std::uint32_t v : {p.dxgi_format, p.dimension, p.misc_flag, p.array_size, 0u}) Put32(out, v);
  }
  out.insert(out.end(), p.data.begin(), p.data.end());
  return out;
}

DdsParts BlockDds(const std::string& four_cc, std::uint32_t width, std::uint32_t height,
                  std::vector<std::uint8_t> blocks) {
  DdsParts p;
  p.width = width;
  p.height = height;
  p.pf_flags = 0x4;  // FourCC
  p.four_cc = four_cc;
  p.data = std::move(blocks);
  return p;
}

DdsParts Dx10Dds(std::uint32_t dxgi_format, std::uint32_t width, std::uint32_t height,
                 std::vector<std::uint8_t> data) {
  DdsParts p = BlockDds("DX10", width, height, std::move(data));
  p.dxgi_format = dxgi_format;
  return p;
}

std::vector<std::uint8_t> SquishBlocks(const std::vector<std::uint8_t>& rgba, int width, int height,
                                       int flags) {
  // Partial blocks count as whole: 5 x 5 texels in DXT1 take 2 x 2 blocks of 8 bytes, 32 in all.
  std::vector<std::uint8_t> blocks(static_cast<std::size_t>(squish::GetStorageRequirements(width, height, flags)));
  squish::CompressImage(rgba.data(), width, height, blocks.data(), flags | squish::kColourRangeFit);
  return blocks;
}

}  // namespace texcube::testing
