/*
 * Assembles KTX 1 files byte by byte in the chosen byte order. KtxLevels lays out image data for
 * KtxParts::data, and BuildKtx copies that data unchanged behind the header and key/value entries,
 * so both must be given the same byte order.
 */
#include "tests/support/ktx_builder.h"

namespace texcube::testing {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v, bool big_endian) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * (big_endian ? 3 - k : k))));
}

void Pad(std::vector<std::uint8_t>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> BuildKtx(const KtxParts& p) {
  std::vector<std::uint8_t> out = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> key_values;
  for (const auto& [key, value] : p.key_values) {
    // The size counts both NUL bytes but not the padding: key a with value bc gives 1 + 2 + 2 = 5,
    // and the 9 bytes with the size field are then padded to 12.
    Put32(key_values, static_cast<std::uint32_t>(key.size() + value.size() + 2), p.big_endian);
    key_values.insert(key_values.end(), key.begin(), key.end());
    key_values.push_back(0);
    key_values.insert(key_values.end(), value.begin(), value.end());
    key_values.push_back(0);
    Pad(key_values);
  }
  // A gl_format of 0, as compressed textures have, still needs a base format, so RGBA is written.
  const std::uint32_t base_format = p.gl_format != 0 ? p.gl_format : 0x1908;
  for (const std::uint32_t v : {0x04030201u, p.gl_type, p.gl_type_size, p.gl_format, p.gl_internal_format,
                                base_format, p.width, p.height, p.depth, p.array_elements, p.faces,
                                p.mip_levels, static_cast<std::uint32_t>(key_values.size())}) {
    Put32(out, v, p.big_endian);
  }
  out.insert(out.end(), key_values.begin(), key_values.end());
  out.insert(out.end(), p.data.begin(), p.data.end());
  return out;
}

std::vector<std::uint8_t> KtxLevels(const std::vector<std::vector<std::vector<std::uint8_t>>>& levels,
                                    bool big_endian) {
  std::vector<std::uint8_t> out;
  for (const auto& faces : levels) {
    // A level without faces makes at() throw; the size leaves out the padding added below.
    Put32(out, static_cast<std::uint32_t>(faces.at(0).size()), big_endian);
    for (const auto& face : faces) {
      out.insert(out.end(), face.begin(), face.end());
      Pad(out);
    }
  }
  return out;
}

}  // namespace texcube::testing
