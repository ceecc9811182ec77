#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::ktx {

// Whether a KTX file's first row is on top: its key/value data (the bytes
// after the header) holds "KTXorientation" with T=d. Without it the file
// keeps GL's order, the first row at the bottom. Throws TextureError naming
// file when an entry runs past the key/value data.
bool FirstRowOnTop(const std::uint8_t* key_values, std::size_t bytes, bool swap_bytes,
                   const std::string& file);

}  // namespace texcube::ktx
