/*
 * Recognises KTX files by their 12-byte identifier and reads the 64-byte header. ParseHeader
 * settles the byte order first, then reads the other fields by it; the flag stays in the Header
 * because the data after it needs the same swap.
 */
#include "texture/ktx_header.h"

#include <algorithm>

#include "texture/bmp_bytes.h"
#include "texture/texture_error.h"

namespace texcube::ktx {
namespace {

constexpr std::uint8_t kKtx1[12] = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kKtx2[12] = {0xAB, 'K', 'T', 'X', ' ', '2', '0', 0xBB, '\r', '\n', 0x1A, '\n'};

bool Starts(const std::uint8_t* data, std::size_t size, const std::uint8_t (&identifier)[12]) {
  return size >= 12 && std::equal(identifier, identifier + 12, data);
}

}  // namespace

bool LooksLikeKtx(const std::uint8_t* data, std::size_t size) {
  return Starts(data, size, kKtx1) || Starts(data, size, kKtx2);
}

bool IsKtx2(const std::uint8_t* data, std::size_t size) { return Starts(data, size, kKtx2); }

std::uint32_t ReadField(const std::uint8_t* p, bool swap_bytes) {
  const std::uint32_t v = bmp::ReadU32(p);
  if (!swap_bytes) return v;
  // Mirrors the four bytes: 0x01020304 gives 0x01 | 0x0200 | 0x030000 | 0x04000000, which is
  // 0x04030201.
  return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file) {
  // Comes before the length test, so that a KTX 2 file under 64 bytes is still refused as KTX 2.
  if (IsKtx2(data, size)) {
    throw TextureError(file, "the file is a KTX 2 file, and KTX 2 is not supported yet (only KTX 1 is)");
  }
  if (size < kHeaderBytes) {
    throw TextureError(file, "the file is truncated: a KTX header needs 64 bytes, the file has " +
                                 std::to_string(size));
  }
  Header h;
  const std::uint32_t endianness = bmp::ReadU32(data + 12);
  if (endianness != 0x04030201 && endianness != 0x01020304) {
    throw TextureError(file, "the KTX endianness field is neither byte order of 0x04030201");
  }
  h.swap_bytes = endianness == 0x01020304;
  std::uint32_t* fields[] = {&h.gl_type, &h.gl_type_size, &h.gl_format, &h.gl_internal_format,
                             &h.gl_base_internal_format, &h.width, &h.height, &h.depth,
                             &h.array_elements, &h.faces, &h.mip_levels, &h.key_value_bytes};
  // The list must keep the file's order: entry k comes from offset 16 + 4 * k, gl_type from 16 and
  // key_value_bytes from 60, the header's last four bytes.
  for (std::size_t k = 0; k < 12; ++k) *fields[k] = ReadField(data + 16 + 4 * k, h.swap_bytes);
  return h;
}

}  // namespace texcube::ktx
