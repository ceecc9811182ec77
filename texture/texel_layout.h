#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/texture_image.h"

namespace texcube {

// How an uncompressed texel is stored, in the files that store GPU texels
// (DDS, KTX): components of one type, each of R, G, B and A taken from one
// of them or absent. Absent colour reads 0; a picture without A has three
// channels. Grey (and a lone red) reads its one component into R, G and B.
// Packed texels are one little-endian word of `components` bytes, each
// channel the bits under its mask scaled to 8 bits (R5G6B5, A4R4G4B4).
struct TexelLayout {
  enum class Type { kByte, kHalf, kFloat, kPacked };
  Type type = Type::kByte;
  int components = 4;                       // stored a texel (bytes, for packed texels)
  std::array<int, 4> source = {0, 1, 2, 3};  // R, G, B, A; -1 when absent
  bool swap_bytes = false;                  // halves and floats of the other byte order
  std::array<std::uint32_t, 4> masks{};     // packed texels' R, G, B, A

  int channels() const { return source[3] < 0 ? 3 : 4; }
  std::size_t component_bytes() const {
    return type == Type::kHalf ? 2 : type == Type::kFloat ? 4 : 1;
  }
  std::size_t texel_bytes() const { return component_bytes() * static_cast<std::size_t>(components); }
};

// width x height texels stored as layout, rows row_bytes apart starting at
// data (the first row on top or at the bottom), as a texture image: bytes
// as they are, halves and floats into hdr (channels() a texel) and shown at
// exposure 0. The caller has checked that the data is all there and the
// size within the limits.
TextureImage ReadTexels(const std::uint8_t* data, const TexelLayout& layout, int width, int height,
                        std::size_t row_bytes, bool first_row_on_top, const std::string& file);

}  // namespace texcube
