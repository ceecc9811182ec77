#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The header a DDS file starts with (all fields little-endian): "DDS ", a
// 124-byte header with its 32-byte pixel format, and, when that format's
// FourCC is "DX10", a 20-byte extension naming a DXGI format. The data
// follows: for each face (or array element), its mip levels, largest first.
namespace texcube::dds {

constexpr std::size_t kHeaderBytes = 128;  // with the magic
constexpr std::size_t kDx10Bytes = 20;

// Pixel-format flags.
constexpr std::uint32_t kAlphaPixels = 0x1;
constexpr std::uint32_t kFourCc = 0x4;
constexpr std::uint32_t kRgb = 0x40;
constexpr std::uint32_t kLuminance = 0x20000;
// caps2: a cube map, its six faces (one bit each), a volume.
constexpr std::uint32_t kCubeMap = 0x200;
constexpr std::uint32_t kAllCubeFaces = 0xFC00;
constexpr std::uint32_t kVolume = 0x200000;
// The header's flags: the depth field counts.
constexpr std::uint32_t kDepthFlag = 0x800000;
// The DX10 extension: its misc flag for a cube, its dimension for a volume.
constexpr std::uint32_t kTextureCube = 0x4;
constexpr std::uint32_t kTexture3d = 4;

constexpr std::uint32_t FourCc(const char (&text)[5]) {
  return std::uint32_t(std::uint8_t(text[0])) | std::uint32_t(std::uint8_t(text[1])) << 8 |
         std::uint32_t(std::uint8_t(text[2])) << 16 | std::uint32_t(std::uint8_t(text[3])) << 24;
}

struct Header {
  std::uint32_t flags = 0;
  std::uint32_t height = 0;
  std::uint32_t width = 0;
  std::uint32_t depth = 0;
  std::uint32_t mip_count = 0;
  std::uint32_t pf_flags = 0;
  std::uint32_t four_cc = 0;
  std::uint32_t bit_count = 0;
  std::array<std::uint32_t, 4> masks{};  // R, G, B, A
  std::uint32_t caps2 = 0;
  bool dx10 = false;
  std::uint32_t dxgi_format = 0;
  std::uint32_t dimension = 0;
  std::uint32_t misc_flag = 0;
  std::uint32_t array_size = 0;

  std::size_t data_offset() const { return kHeaderBytes + (dx10 ? kDx10Bytes : 0); }
  // The stored mip levels: a count of 0 means the one level.
  std::uint32_t levels() const { return mip_count == 0 ? 1 : mip_count; }
};

// True when data starts with "DDS " and the header's own size, 124.
bool LooksLikeDds(const std::uint8_t* data, std::size_t size);

// The header, refused with a TextureError naming file when the file is
// shorter than it or its sizes are not a DDS header's.
Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file);

// "DXT1" or, for a FourCC of other bytes, its number.
std::string FourCcText(std::uint32_t four_cc);

}  // namespace texcube::dds
