/*
 * Works out the surface of a header without the DX10 extension from its pixel-format fields.
 * LegacySurface goes by the FourCC when its flag is set, otherwise by the masks: MaskSurface takes
 * luminance and channels of whole bytes itself and hands other RGB layouts to PackedSurface. These
 * helpers answer with nothing for a format they do not know, and LegacySurface turns that into a
 * TextureError quoting the FourCC or the masks.
 */
#include "texture/dds_legacy.h"

#include <cstdio>
#include <algorithm>
#include <optional>
#include <vector>

#include "texture/texture_error.h"

namespace texcube::dds {
namespace {

using B = BlockFormat;

std::optional<SurfaceFormat> FourCcSurface(const Header& h) {
  // DXT1 has no alpha of its own; the alpha-pixels flag says a writer used
  // its punched-through texels.
  const int bc1_channels = (h.pf_flags & kAlphaPixels) != 0 ? 4 : 3;
  TexelLayout floats;
  switch (h.four_cc) {
    case FourCc("DXT1"): return BlockSurface(B::BC1, bc1_channels);
    case FourCc("DXT2"):
    case FourCc("DXT3"): return BlockSurface(B::BC2, 4);
    case FourCc("DXT4"):
    case FourCc("DXT5"): return BlockSurface(B::BC3, 4);
    case FourCc("ATI1"):
    case FourCc("BC4U"): return BlockSurface(B::BC4, 3);
    case FourCc("BC4S"): return BlockSurface(B::BC4, 3, false, true);
    case FourCc("ATI2"):
    case FourCc("BC5U"): return BlockSurface(B::BC5, 3);
    case FourCc("BC5S"): return BlockSurface(B::BC5, 3, false, true);
    // One channel feeds red, green and blue alike, so it shows as grey without alpha.
    case 111: floats = {TexelLayout::Type::kHalf, 1, {0, 0, 0, -1}}; return TexelSurface(floats, "R half");
    case 113: floats = {TexelLayout::Type::kHalf, 4, {0, 1, 2, 3}}; return TexelSurface(floats, "RGBA half");
    case 114: floats = {TexelLayout::Type::kFloat, 1, {0, 0, 0, -1}}; return TexelSurface(floats, "R float");
    case 116: floats = {TexelLayout::Type::kFloat, 4, {0, 1, 2, 3}}; return TexelSurface(floats, "RGBA float");
    default: return std::nullopt;
  }
}

// The byte of a texel a mask of 8 bits covers, or -1.
int MaskByte(std::uint32_t mask, std::uint32_t bytes) {
  for (std::uint32_t k = 0; k < bytes; ++k) {
    // 0x00FF0000 matches at k = 2. A mask of 8 bits that straddles two bytes, such as 0x0FF0,
    // matches nowhere.
    if (mask == 0xFFu << (8 * k)) return static_cast<int>(k);
  }
  return -1;
}

// "BGRA 8": the channels in the order of their bytes, X for one unused.
std::string MaskName(const TexelLayout& layout) {
  // Bytes that no channel claims keep their X: sources {2, 1, 0, -1} over 4 components give
  // "BGRX".
  std::string name(static_cast<std::size_t>(layout.components), 'X');
  for (std::size_t c = 0; c < 4; ++c) {
    if (layout.source[c] >= 0) name[static_cast<std::size_t>(layout.source[c])] = "RGBA"[c];
  }
  return name + " 8";
}

bool Contiguous(std::uint32_t mask) {
  // A mask of 0 has no lowest set bit, and the shifting loop below would never end on it.
  if (mask == 0) return false;
  while ((mask & 1) == 0) mask >>= 1;
  // With the low zeros gone, a single run of ones plus 1 shares no bit with itself: 0x7C00 becomes
  // 0x1F, and 0x1F & 0x20 is 0. A gap leaves one: 5 & 6 is 4.
  return (mask & (mask + 1)) == 0;
}

int Bits(std::uint32_t mask) {
  int bits = 0;
  for (; mask != 0; mask >>= 1) bits += static_cast<int>(mask & 1);
  return bits;
}

// Channels of other widths than bytes, packed in 16, 24 or 32 bits: named
// from the highest bits down, "A1R5G5B5".
std::optional<SurfaceFormat> PackedSurface(const Header& h, bool alpha) {
  if (h.bit_count != 16 && h.bit_count != 24 && h.bit_count != 32) return std::nullopt;
  // The 64-bit 1 matters for 32-bit texels, where shifting a 32-bit value by 32 would be
  // undefined.
  const std::uint64_t room = (std::uint64_t{1} << h.bit_count) - 1;
  TexelLayout layout;
  layout.type = TexelLayout::Type::kPacked;
  // For packed texels this is the bytes a texel takes, 2 for 16 bits, not the number of channels.
  layout.components = static_cast<int>(h.bit_count / 8);
  layout.source = {0, 1, 2, alpha ? 3 : -1};
  std::vector<std::pair<std::uint32_t, char>> named;
  for (std::size_t c = 0; c < (alpha ? 4u : 3u); ++c) {
    if (!Contiguous(h.masks[c]) || h.masks[c] > room) return std::nullopt;
    layout.masks[c] = h.masks[c];
    named.push_back({h.masks[c], "RGBA"[c]});
  }
  // Sorting through reverse iterators puts the highest mask first: 0x8000 A, 0x7C00 R, 0x03E0 G
  // and 0x001F B give "A1R5G5B5".
  std::sort(named.rbegin(), named.rend());
  std::string name;
  for (const auto& [mask, letter] : named) name += letter + std::to_string(Bits(mask));
  return TexelSurface(layout, name);
}

std::optional<SurfaceFormat> MaskSurface(const Header& h) {
  // Alpha needs both the flag and a mask; a mask left in the header without the flag is ignored.
  const bool alpha = (h.pf_flags & kAlphaPixels) != 0 && h.masks[3] != 0;
  TexelLayout layout;
  layout.components = static_cast<int>(h.bit_count / 8);
  if ((h.pf_flags & kLuminance) != 0) {
    // Luminance is taken only with grey in the low byte and, in 16 bits, alpha in the high one.
    if (h.masks[0] != 0xFF || h.bit_count != (alpha ? 16u : 8u) || (alpha && h.masks[3] != 0xFF00)) {
      return std::nullopt;
    }
    layout.source = {0, 0, 0, alpha ? 1 : -1};
    return TexelSurface(layout, alpha ? "grey and alpha 8" : "grey 8");
  }
  if ((h.pf_flags & kRgb) == 0) return std::nullopt;
  if (h.bit_count != 24 && h.bit_count != 32) return PackedSurface(h, alpha);
  for (std::size_t c = 0; c < 4; ++c) {
    layout.source[c] = c == 3 && !alpha ? -1 : MaskByte(h.masks[c], h.bit_count / 8);
    // One channel that is not a whole byte sends the whole texel to the packed reader: a red mask
    // of 0x3FF does. A missing alpha does not, its -1 being meant.
    if (layout.source[c] < 0 && (c < 3 || alpha)) return PackedSurface(h, alpha);
  }
  return TexelSurface(layout, MaskName(layout));
}

std::string Masks(const Header& h) {
  std::string text;
  for (const std::uint32_t mask : h.masks) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%s%08X", text.empty() ? "" : " ", mask);
    text += hex;
  }
  return text;
}

}  // namespace

SurfaceFormat LegacySurface(const Header& h, const std::string& file) {
  if ((h.pf_flags & kFourCc) != 0) {
    // Once the FourCC flag is set the masks are not tried, even for an unknown code.
    if (auto surface = FourCcSurface(h)) return *surface;
    throw TextureError(file, "the DDS pixel format " + FourCcText(h.four_cc) + " is not one texcube reads");
  }
  if (auto surface = MaskSurface(h)) return *surface;
  throw TextureError(file, "the DDS pixel format of " + std::to_string(h.bit_count) +
                               " bits a texel with the masks " + Masks(h) +
                               " (R, G, B, A) is not one texcube reads");
}

}  // namespace texcube::dds
