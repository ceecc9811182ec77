/*
 * Walks the length-prefixed entries of a KTX file's key/value data to learn which end its first
 * row is at.
 */
#include "texture/ktx_orientation.h"

#include <string_view>

#include "texture/ktx_header.h"
#include "texture/texture_error.h"

namespace texcube::ktx {

bool FirstRowOnTop(const std::uint8_t* data, std::size_t bytes, bool swap_bytes, const std::string& file) {
  constexpr std::string_view kKey("KTXorientation\0", 15);
  bool on_top = false;
  // Each entry: its length, the key and its NUL, the value, padding to 4.
  for (std::size_t at = 0; at + 4 <= bytes;) {
    const std::uint32_t length = ReadField(data + at, swap_bytes);
    if (length > bytes - at - 4) {
      throw TextureError(file, "a KTX key/value entry of " + std::to_string(length) +
                                   " bytes runs past the key/value data");
    }
    const std::string_view entry(reinterpret_cast<const char*>(data + at + 4), length);
    // The NUL is compared too, so a longer key that begins alike does not match. If the key
    // repeats, the last entry decides.
    if (entry.substr(0, kKey.size()) == kKey) {
      on_top = entry.substr(kKey.size()).find("T=d") != std::string_view::npos;
    }
    // A length of 23 moves on by 4 + 24 = 28 bytes.
    at += 4 + (std::size_t{length} + 3) / 4 * 4;
  }
  return on_top;
}

}  // namespace texcube::ktx
