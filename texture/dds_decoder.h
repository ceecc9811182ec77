#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/input_file.h"
#include "texture/picture_size.h"

namespace texcube {

// DDS by our own reader, from the bytes in memory: legacy headers and the
// DX10 extension, uncompressed texels (see dds_legacy.h and dds_dxgi.h)
// decoded from the first mip level, GPU blocks kept as blocks with every
// level (texels empty, first row on top). Halves and floats fill hdr. A cube
// map of all six faces gives cube_faces in the file's order, which is GL's
// (+X, -X, +Y, -Y, +Z, -Z), each face as stored, the first row on top, as
// it looks in a horizontal cross. mip_levels counts the stored levels;
// every one must be in the file.

// True when the file starts with "DDS " and a header of 124 bytes.
bool LooksLikeDds(const std::uint8_t* data, std::size_t size);

// The size in the header (a face's, for a cube map).
PictureSize ReadDdsSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// Throws TextureError naming file for a header we do not read, a pixel
// format we do not know, a volume texture, a texture array, a cube map
// with faces missing, a size over the texture limits, and a file shorter
// than its header says, all before anything of the picture's size is
// allocated.
TextureImage DecodeDds(const std::uint8_t* data, std::size_t size, const std::string& file);

// The same read on from the open file, head its first bytes (the header
// among them): GPU blocks straight into their levels, refused as DecodeDds
// refuses them; texels read whole and decoded.
TextureImage ReadDdsFile(const std::uint8_t* head, std::size_t head_size, InputFile& file);

}  // namespace texcube
