#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The header a KTX 1 file starts with: the 12-byte identifier «KTX 11»,
// the endianness field that tells which byte order the file's fields take
// (the writer's own), then twelve 32-bit fields. The key/value data
// follows, then each mip level: its image size, its faces (each padded to
// 4 bytes in a cube map), padding to 4 bytes.
namespace texcube::ktx {

constexpr std::size_t kHeaderBytes = 64;

struct Header {
  bool swap_bytes = false;  // the file's byte order is not ours
  std::uint32_t gl_type = 0;
  std::uint32_t gl_type_size = 0;
  std::uint32_t gl_format = 0;
  std::uint32_t gl_internal_format = 0;
  std::uint32_t gl_base_internal_format = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;  // 0 for a 1D texture
  std::uint32_t depth = 0;   // 0 unless a 3D texture
  std::uint32_t array_elements = 0;  // 0 unless a texture array
  std::uint32_t faces = 0;
  std::uint32_t mip_levels = 0;  // 0: the one level, the rest left to GL
  std::uint32_t key_value_bytes = 0;

  std::uint32_t levels() const { return mip_levels == 0 ? 1 : mip_levels; }
  std::uint32_t rows() const { return height == 0 ? 1 : height; }
};

// True for the identifier of KTX 1 and of KTX 2 («KTX 20»), which the
// decoder refuses by name.
bool LooksLikeKtx(const std::uint8_t* data, std::size_t size);
bool IsKtx2(const std::uint8_t* data, std::size_t size);

// A 32-bit field of the file's byte order.
std::uint32_t ReadField(const std::uint8_t* p, bool swap_bytes);

// The header, refused with a TextureError naming file when the file is a
// KTX 2 one, is shorter than a header, or its endianness field is neither
// byte order.
Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube::ktx
