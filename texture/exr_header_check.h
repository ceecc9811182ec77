#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::exr {

// What OpenEXR 3.1 would allocate on a header's word alone, checked before
// the library is given the file. It sizes a string or an unknown attribute
// by the size the attribute states, an offset table by a part's chunk
// count, its chunk buffer by the first part's data window, tiles and
// channels, all before reading what they describe; a few bytes could make
// it allocate gigabytes. Throws TextureError naming file when
// - an attribute would take more bytes than the file has left, as the
//   library reads it (exr_attributes.h);
// - a part's chunk count is more than offsets the file could hold;
// - the first part's data window is not a texture size texcube accepts,
//   its tiles are over 1024 pixels a side beyond the picture's own, or one
//   chunk of its rows would take over 1 GiB.
// Anything the check does not understand (a header cut short, a name too
// long) is left for the library to refuse.
void CheckHeaderAllocations(const std::uint8_t* data, std::size_t size, const std::string& file);

// The rows a chunk of scanlines holds under a compression (the value the
// file stores): 1, 16, 32 or 256.
int LinesInChunk(int compression);

}  // namespace texcube::exr
