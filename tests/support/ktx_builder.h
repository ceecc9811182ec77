#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// A KTX 1 file put together by hand, in either byte order: the identifier,
// the header from these fields, the key/value entries, then data as given
// (the image sizes and padding included: see KtxLevels).
struct KtxParts {
  bool big_endian = false;
  std::uint32_t gl_type = 0x1401;  // UNSIGNED_BYTE
  std::uint32_t gl_type_size = 1;
  std::uint32_t gl_format = 0x1908;  // RGBA
  std::uint32_t gl_internal_format = 0x8058;  // RGBA8
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint32_t depth = 0;
  std::uint32_t array_elements = 0;
  std::uint32_t faces = 1;
  std::uint32_t mip_levels = 1;
  std::vector<std::pair<std::string, std::string>> key_values;  // the value without its NUL
  std::vector<std::uint8_t> data;
};

std::vector<std::uint8_t> BuildKtx(const KtxParts& parts);

// The data of mip levels, each given as its faces' bytes: the image size
// (one face's) in the file's byte order, each face padded to 4 bytes.
std::vector<std::uint8_t> KtxLevels(const std::vector<std::vector<std::vector<std::uint8_t>>>& levels,
                                    bool big_endian = false);

}  // namespace texcube::testing
