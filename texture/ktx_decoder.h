#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/texture_image.h"
#include "texture/picture_size.h"

namespace texcube {

// KTX 1 by our own reader, from the bytes in memory, either byte order:
// uncompressed texels (see ktx_gl_format.h) decoded from the first mip
// level, GPU blocks kept as blocks with every level (texels empty). Halves
// and floats fill hdr. The rows keep the file's order: first on top when
// its KTXorientation says T=d, at the bottom (GL's order) otherwise, which
// blocks record in first_row_on_top. Six faces give cube_faces in GL's
// order, the file's. mip_levels counts the stored levels, every one of
// which must be in the file with the image size its format gives it.

// True for a KTX 1 identifier, and for KTX 2's, which DecodeKtx refuses.
bool LooksLikeKtx(const std::uint8_t* data, std::size_t size);

// The size in the header (a face's, for a cube map).
PictureSize ReadKtxSize(const std::uint8_t* data, std::size_t size, const std::string& file);

// Throws TextureError naming file for a KTX 2 file, a format we do not
// read, a 3D texture, a texture array, a face count other than 1 or 6, a
// size over the texture limits, and a file shorter than its header says or
// whose image sizes are not its format's, all before anything of the
// picture's size is allocated.
TextureImage DecodeKtx(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace texcube
