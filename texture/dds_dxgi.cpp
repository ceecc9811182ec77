/*
 * Turns the format number of a DX10 header into a description of its surface. DxgiSurface asks the
 * list of uncompressed texels first and the ranges of block formats second; the two share no
 * number, so their order does not change the answer. A number in neither comes back empty, which
 * leaves the refusal to the caller.
 */
#include "texture/dds_dxgi.h"

namespace texcube::dds {
namespace {

using Type = TexelLayout::Type;

SurfaceFormat Texels(Type type, int components, std::array<int, 4> source, const char* name) {
  TexelLayout layout;
  layout.type = type;
  layout.components = components;
  layout.source = source;
  return TexelSurface(layout, name);
}

// Each entry says which stored component R, G, B and A are taken from, -1 for none: kBgra takes
// red from component 2.
constexpr std::array<int, 4> kRgba = {0, 1, 2, 3};
constexpr std::array<int, 4> kRgb = {0, 1, 2, -1};
constexpr std::array<int, 4> kBgra = {2, 1, 0, 3};
constexpr std::array<int, 4> kBgr = {2, 1, 0, -1};
constexpr std::array<int, 4> kGrey = {0, 0, 0, -1};
constexpr std::array<int, 4> kRg = {0, 1, -1, -1};

std::optional<SurfaceFormat> TexelFormat(std::uint32_t f) {
  switch (f) {
    case 2: return Texels(Type::kFloat, 4, kRgba, "RGBA float");
    case 6: return Texels(Type::kFloat, 3, kRgb, "RGB float");
    case 10: return Texels(Type::kHalf, 4, kRgba, "RGBA half");
    case 27:
    case 28: return Texels(Type::kByte, 4, kRgba, "RGBA 8");
    case 29: return Texels(Type::kByte, 4, kRgba, "RGBA 8 sRGB");
    case 41: return Texels(Type::kFloat, 1, kGrey, "R float");
    case 49: return Texels(Type::kByte, 2, kRg, "RG 8");
    case 54: return Texels(Type::kHalf, 1, kGrey, "R half");
    case 61: return Texels(Type::kByte, 1, kGrey, "R 8");
    case 87:
    case 90: return Texels(Type::kByte, 4, kBgra, "BGRA 8");
    // BGRX still counts 4 components, since the unused one is stored too; only the alpha source is
    // -1.
    case 88:
    case 92: return Texels(Type::kByte, 4, kBgr, "BGRX 8");
    case 91: return Texels(Type::kByte, 4, kBgra, "BGRA 8 sRGB");
    case 93: return Texels(Type::kByte, 4, kBgr, "BGRX 8 sRGB");
    default: return std::nullopt;
  }
}

// Each block format's typeless, UNORM and sRGB (or SNORM) numbers follow
// one another from 70 (BC1) to 84 (BC5), and 94 to 99 for BC6H and BC7.
std::optional<SurfaceFormat> BlockFormatOf(std::uint32_t f) {
  using B = BlockFormat;
  if (f >= 70 && f <= 78) {
    static constexpr B kBc13[] = {B::BC1, B::BC2, B::BC3};
    // Three numbers a format: 75 gives 5 / 3 = 1, BC2, and the remainder 2 marks its sRGB form.
    const B format = kBc13[(f - 70) / 3];
    return BlockSurface(format, format == B::BC1 ? 3 : 4, (f - 70) % 3 == 2);
  }
  // Here the third number is SNORM, not sRGB: 84 is past 81, so BC5, and (84 - 79) % 3 = 2 makes
  // it signed.
  if (f >= 79 && f <= 84) return BlockSurface(f <= 81 ? B::BC4 : B::BC5, 3, false, (f - 79) % 3 == 2);
  if (f >= 94 && f <= 96) return BlockSurface(B::BC6H, 3, false, f == 96);
  if (f >= 97 && f <= 99) return BlockSurface(B::BC7, 4, f == 99);
  return std::nullopt;
}

}  // namespace

std::optional<SurfaceFormat> DxgiSurface(std::uint32_t dxgi_format) {
  if (auto texels = TexelFormat(dxgi_format)) return texels;
  return BlockFormatOf(dxgi_format);
}

}  // namespace texcube::dds
