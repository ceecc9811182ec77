/*
 * Turns a KTX 1 file held in memory into a TextureImage. DecodeKtx parses the header, has
 * CheckShape vet its dimensions and counts, lets GlSurface pick the surface format, and reads the
 * row order from the key/value data. Faces then walks the levels and returns spans for each face,
 * which SurfaceImage makes into images. The order matters, since later steps size vectors, shift
 * and index by header values that earlier ones have checked.
 */
#include "texture/ktx_decoder.h"

#include <algorithm>
#include <vector>

#include "texture/gpu_surface.h"
#include "texture/image_limits.h"
#include "texture/ktx_gl_format.h"
#include "texture/ktx_header.h"
#include "texture/ktx_orientation.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

// GL unpacks KTX's uncompressed rows 4-byte aligned.
constexpr std::size_t kRowAlignment = 4;

// Rounds up to a multiple of 4: 15 gives 18 / 4 * 4 = 16, and 16 stays 16.
std::uint64_t Padded(std::uint64_t bytes) { return (bytes + 3) / 4 * 4; }

void CheckShape(const ktx::Header& h, const std::string& file) {
  if (h.depth > 1) throw TextureError(file, "the KTX file is a 3D texture, which texcube does not show");
  if (h.array_elements > 0) {
    throw TextureError(file, "the KTX file is a texture array of " + std::to_string(h.array_elements) +
                                 " elements, which texcube does not show");
  }
  if (h.faces != 1 && h.faces != 6) {
    throw TextureError(file, "the KTX header counts " + std::to_string(h.faces) + " faces, not 1 or 6");
  }
  CheckTextureSize(h.width, h.rows(), file);
  CheckMipLevels("KTX", h.levels(), h.width, h.rows(), file);
}

[[noreturn]] void Truncated(const std::string& file, std::uint32_t level, std::uint64_t needed,
                            std::uint64_t left) {
  throw TextureError(file, "the file is truncated: its mip level " + std::to_string(level) + " needs " +
                               std::to_string(needed) + " bytes, but only " + std::to_string(left) +
                               " follow");
}

// Every level of every face, each checked to be in the file, and to have
// the image size its format gives it, before anything is read.
std::vector<std::vector<LevelSpan>> Faces(const std::uint8_t* data, std::size_t size, const ktx::Header& h,
                                          const SurfaceFormat& surface, const std::string& file) {
  std::vector<std::vector<LevelSpan>> faces(h.faces);
  // Where the current level's image size field starts. DecodeKtx has checked that the key/value
  // data fits, so the first value is at most size.
  std::uint64_t at = ktx::kHeaderBytes + std::uint64_t{h.key_value_bytes};
  for (std::uint32_t k = 0; k < h.levels(); ++k) {
    // Sizes halve rounding down, but not below 1: a 5 by 2 picture has levels of 2 by 1 and 1 by
    // 1. A 32-bit shift is defined only for k below 32, so the level count must have passed
    // CheckShape.
    const int width = static_cast<int>(std::max<std::uint32_t>(1, h.width >> k));
    const int height = static_cast<int>(std::max<std::uint32_t>(1, h.rows() >> k));
    const std::uint64_t expected = surface.LevelBytes(width, height, kRowAlignment);
    // The last padding of the level before may be absent, which leaves at beyond size; the min
    // keeps the reported remainder from wrapping.
    if (at + 4 > size) Truncated(file, k, 4, size - std::min<std::uint64_t>(at, size));
    const std::uint32_t image_size = ktx::ReadField(data + at, h.swap_bytes);
    if (image_size != expected) {
      throw TextureError(file, "the KTX mip level " + std::to_string(k) + " gives its size as " +
                                   std::to_string(image_size) + " bytes, where its " +
                                   SizeText(width, height) + " " + surface.pixel_format + " texels take " +
                                   std::to_string(expected));
    }
    // Each face is padded to 4 bytes (a cube map's), as is the level.
    const std::uint64_t needed = (h.faces - 1) * Padded(expected) + expected;
    // The last face's own padding is not demanded, so the file may end right after its texels: six
    // faces of 15 bytes need 5 * 16 + 15 = 95.
    if (needed > size - at - 4) Truncated(file, k, needed, size - at - 4);
    for (std::uint32_t f = 0; f < h.faces; ++f) {
      // The spans point into data rather than copy it, so data must outlive them.
      faces[f].push_back({data + at + 4 + f * Padded(expected), width, height,
                          surface.RowBytes(width, kRowAlignment)});
    }
    at += 4 + h.faces * Padded(expected);
  }
  return faces;
}

}  // namespace

bool LooksLikeKtx(const std::uint8_t* data, std::size_t size) { return ktx::LooksLikeKtx(data, size); }

PictureSize ReadKtxSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const ktx::Header h = ktx::ParseHeader(data, size, file);
  return {h.width, h.rows()};
}

TextureImage DecodeKtx(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const ktx::Header h = ktx::ParseHeader(data, size, file);
  CheckShape(h, file);
  const SurfaceFormat surface = ktx::GlSurface(h, file);
  // ParseHeader has refused anything under 64 bytes, so the subtraction cannot wrap.
  if (h.key_value_bytes > size - ktx::kHeaderBytes) {
    throw TextureError(file, "the file is truncated: its KTX key/value data needs " +
                                 std::to_string(h.key_value_bytes) + " bytes, but only " +
                                 std::to_string(size - ktx::kHeaderBytes) + " follow the header");
  }
  const bool on_top = ktx::FirstRowOnTop(data + ktx::kHeaderBytes, h.key_value_bytes, h.swap_bytes, file);
  std::vector<TextureImage> images;
  for (const std::vector<LevelSpan>& levels : Faces(data, size, h, surface, file)) {
    images.push_back(SurfaceImage(surface, levels, on_top, file));
  }
  // CheckShape left 1 or 6 faces, so there is an image to take.
  if (h.faces == 1) return std::move(images[0]);
  return CubeImage(std::move(images));
}

}  // namespace texcube
