#pragma once

#include <cstddef>
#include <cstdint>

namespace texcube::bmp {

// Little-endian field readers. Callers check the bounds first: these read
// exactly the bytes at p.
inline std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t ReadS32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(ReadU32(p));
}

// A bounded view of the file: the whole input, or the pixel data that starts
// at the data offset.
struct ByteSpan {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

}  // namespace texcube::bmp
