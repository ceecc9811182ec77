/*
 * Maps the GL enums of a KTX header to the SurfaceFormat its texels or blocks are read by.
 * GlSurface branches on gl_type: zero means compressed, looked up by the internal format alone,
 * while other values go through ChannelsOf for the channel order and then by type. The lookups
 * return nullopt for a value they do not list, and GlSurface turns that into the error.
 */
#include "texture/ktx_gl_format.h"

#include <cstdio>
#include <optional>

#include "texture/texture_error.h"

namespace texcube::ktx {
namespace {

using B = BlockFormat;

// The number is 4 for formats with alpha and 3 for those without, which is what tells the two
// linear DXT1 entries apart. The first flag is set for the sRGB formats, the second for the signed
// ones.
std::optional<SurfaceFormat> Compressed(std::uint32_t internal_format) {
  switch (internal_format) {
    case 0x83F0: return BlockSurface(B::BC1, 3);  // COMPRESSED_RGB_S3TC_DXT1
    case 0x83F1: return BlockSurface(B::BC1, 4);  // COMPRESSED_RGBA_S3TC_DXT1
    case 0x83F2: return BlockSurface(B::BC2, 4);
    case 0x83F3: return BlockSurface(B::BC3, 4);
    case 0x8C4C: return BlockSurface(B::BC1, 3, true);  // COMPRESSED_SRGB_S3TC_DXT1
    case 0x8C4D: return BlockSurface(B::BC1, 4, true);
    case 0x8C4E: return BlockSurface(B::BC2, 4, true);
    case 0x8C4F: return BlockSurface(B::BC3, 4, true);
    case 0x8DBB: return BlockSurface(B::BC4, 3);  // COMPRESSED_RED_RGTC1
    case 0x8DBC: return BlockSurface(B::BC4, 3, false, true);
    case 0x8DBD: return BlockSurface(B::BC5, 3);  // COMPRESSED_RG_RGTC2
    case 0x8DBE: return BlockSurface(B::BC5, 3, false, true);
    case 0x8E8C: return BlockSurface(B::BC7, 4);  // COMPRESSED_RGBA_BPTC_UNORM
    case 0x8E8D: return BlockSurface(B::BC7, 4, true);
    case 0x8E8E: return BlockSurface(B::BC6H, 3, false, true);  // RGB_BPTC_SIGNED_FLOAT
    case 0x8E8F: return BlockSurface(B::BC6H, 3);
    default: return std::nullopt;
  }
}

// How a texel's components map to red, green, blue and alpha. source gives for each of the four
// the index of the component to take, or -1 where the file has none: BGR's {2, 1, 0, -1} takes red
// from the third.
struct Channels {
  int components;
  std::array<int, 4> source;
  const char* name;
};

std::optional<Channels> ChannelsOf(std::uint32_t gl_format) {
  switch (gl_format) {
    // Component 0 serves all three colours, as for LUMINANCE, so a RED file comes out grey rather
    // than red.
    case 0x1903: return Channels{1, {0, 0, 0, -1}, "R"};       // RED
    case 0x8227: return Channels{2, {0, 1, -1, -1}, "RG"};     // RG
    case 0x1907: return Channels{3, {0, 1, 2, -1}, "RGB"};     // RGB
    case 0x1908: return Channels{4, {0, 1, 2, 3}, "RGBA"};     // RGBA
    case 0x80E0: return Channels{3, {2, 1, 0, -1}, "BGR"};     // BGR
    case 0x80E1: return Channels{4, {2, 1, 0, 3}, "BGRA"};     // BGRA
    case 0x1909: return Channels{1, {0, 0, 0, -1}, "grey"};    // LUMINANCE
    case 0x190A: return Channels{2, {0, 0, 0, 1}, "grey and alpha"};  // LUMINANCE_ALPHA
    default: return std::nullopt;
  }
}

std::optional<SurfaceFormat> Uncompressed(const Header& h) {
  const std::optional<Channels> channels = ChannelsOf(h.gl_format);
  if (!channels) return std::nullopt;
  TexelLayout layout;
  layout.components = channels->components;
  layout.source = channels->source;
  layout.swap_bytes = h.swap_bytes;
  switch (h.gl_type) {
    // Bytes leave layout.type at its default; the other cases set it.
    case 0x1401: return TexelSurface(layout, std::string(channels->name) + " 8");  // UNSIGNED_BYTE
    case 0x140B:  // HALF_FLOAT
    case 0x8D61:  // HALF_FLOAT_OES
      layout.type = TexelLayout::Type::kHalf;
      return TexelSurface(layout, std::string(channels->name) + " half");
    case 0x1406:  // FLOAT
      layout.type = TexelLayout::Type::kFloat;
      return TexelSurface(layout, std::string(channels->name) + " float");
    default: return std::nullopt;
  }
}

std::string Hex(std::uint32_t value) {
  char text[16];
  // At least four digits, so 1 prints as 0x0001. The longest text, 0xFFFFFFFF, takes 11 of the 16
  // chars with its NUL.
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

}  // namespace

SurfaceFormat GlSurface(const Header& h, const std::string& file) {
  if (h.gl_type == 0) {
    if (auto surface = Compressed(h.gl_internal_format)) return *surface;
    throw TextureError(file, "the KTX file's compressed format " + Hex(h.gl_internal_format) +
                                 " is not one texcube reads");
  }
  if (auto surface = Uncompressed(h)) return *surface;
  // An unlisted format and an unlisted type both end here, so the message gives both values.
  throw TextureError(file, "the KTX file's texels of GL format " + Hex(h.gl_format) + " and type " +
                               Hex(h.gl_type) + " are not ones texcube reads");
}

}  // namespace texcube::ktx
