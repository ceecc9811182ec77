#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// A DDS file put together by hand: "DDS ", the 124-byte header from these
// fields, the DX10 header when dxgi_format is set, then data as given (any
// length, so tests can cut a file short or make a header lie).
struct DdsParts {
  std::uint32_t flags = 0x1007;  // caps, height, width, pixel format
  std::uint32_t width = 4;
  std::uint32_t height = 4;
  std::uint32_t depth = 0;
  std::uint32_t mip_count = 0;
  std::uint32_t pf_flags = 0;
  std::string four_cc;  // up to 4 characters
  std::uint32_t bit_count = 0;
  std::array<std::uint32_t, 4> masks{};  // R, G, B, A
  std::uint32_t caps = 0x1000;
  std::uint32_t caps2 = 0;
  std::uint32_t dxgi_format = 0;  // a DX10 header follows when not 0
  std::uint32_t dimension = 3;    // texture 2D
  std::uint32_t misc_flag = 0;
  std::uint32_t array_size = 1;
  std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> BuildDds(const DdsParts& parts);

// Blocks by FourCC ("DXT1", "ATI2") or, with a DX10 header, by DXGI format.
DdsParts BlockDds(const std::string& four_cc, std::uint32_t width, std::uint32_t height,
                  std::vector<std::uint8_t> blocks);
DdsParts Dx10Dds(std::uint32_t dxgi_format, std::uint32_t width, std::uint32_t height,
                 std::vector<std::uint8_t> data);

// width x height RGBA texels (rows top first) compressed by libsquish with
// flags (squish::kDxt1 ... kBc5).
std::vector<std::uint8_t> SquishBlocks(const std::vector<std::uint8_t>& rgba, int width, int height,
                                       int flags);

}  // namespace texcube::testing
