#include "texture/dds_decoder.h"

#include <vector>

#include "texture/dds_dxgi.h"
#include "texture/dds_header.h"
#include "texture/dds_legacy.h"
#include "texture/gpu_surface.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

// How many faces the file stores: 1, or 6 for a whole cube map; what else
// a DDS file may hold is refused by name.
int FaceCount(const dds::Header& h, const std::string& file) {
  const bool volume = (h.caps2 & dds::kVolume) != 0 || ((h.flags & dds::kDepthFlag) != 0 && h.depth > 1) ||
                      (h.dx10 && h.dimension == dds::kTexture3d);
  if (volume) throw TextureError(file, "the DDS file is a volume texture, which texcube does not show");
  if (h.dx10 && h.array_size == 0) throw TextureError(file, "the DDS header gives an array size of 0");
  if (h.dx10 && h.array_size != 1) {
    throw TextureError(file, "the DDS file is a texture array of " + std::to_string(h.array_size) +
                                 (h.array_size == 1 ? " element" : " elements") +
                                 ", which texcube does not show");
  }
  if (h.dx10) return (h.misc_flag & dds::kTextureCube) != 0 ? 6 : 1;
  if ((h.caps2 & dds::kCubeMap) == 0) return 1;
  if ((h.caps2 & dds::kAllCubeFaces) != dds::kAllCubeFaces) {
    throw TextureError(file, "the DDS file is a cube map without all six faces, which texcube does not show");
  }
  return 6;
}

SurfaceFormat Surface(const dds::Header& h, const std::string& file) {
  if (!h.dx10) return dds::LegacySurface(h, file);
  if (auto surface = dds::DxgiSurface(h.dxgi_format)) return *surface;
  throw TextureError(file, "the DDS file's DXGI format " + std::to_string(h.dxgi_format) +
                               " is not one texcube reads");
}

// Every face's levels, checked to be in the file before anything is read.
std::vector<std::vector<LevelSpan>> Faces(const std::uint8_t* data, std::size_t size, const dds::Header& h,
                                          const SurfaceFormat& surface, int faces, const std::string& file) {
  std::vector<LevelSpan> levels;
  std::uint64_t face_bytes = 0;
  for (std::uint32_t k = 0; k < h.levels(); ++k) {
    const int width = static_cast<int>(std::max<std::uint32_t>(1, h.width >> k));
    const int height = static_cast<int>(std::max<std::uint32_t>(1, h.height >> k));
    levels.push_back({nullptr, width, height, surface.RowBytes(width)});
    face_bytes += surface.LevelBytes(width, height);
  }
  const std::uint64_t needed = face_bytes * static_cast<std::uint64_t>(faces);
  const std::uint64_t left = size - h.data_offset();
  if (left < needed) {
    throw TextureError(file, "the file is truncated: its " + SizeText(h.width, h.height) + " " +
                                 surface.pixel_format + (faces == 6 ? " cube map" : " picture") +
                                 (h.levels() > 1 ? " with " + std::to_string(h.levels()) + " mip levels" : "") +
                                 " needs " + std::to_string(needed) +
                                 " bytes, but only " + std::to_string(left) + " follow the header");
  }
  std::vector<std::vector<LevelSpan>> all;
  const std::uint8_t* at = data + h.data_offset();
  for (int f = 0; f < faces; ++f) {
    for (LevelSpan& level : levels) {
      level.data = at;
      at += surface.LevelBytes(level.width, level.height);
    }
    all.push_back(levels);
  }
  return all;
}

}  // namespace

bool LooksLikeDds(const std::uint8_t* data, std::size_t size) { return dds::LooksLikeDds(data, size); }

PictureSize ReadDdsSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const dds::Header h = dds::ParseHeader(data, size, file);
  return {h.width, h.height};
}

TextureImage DecodeDds(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const dds::Header h = dds::ParseHeader(data, size, file);
  const int faces = FaceCount(h, file);
  CheckTextureSize(h.width, h.height, file);
  const SurfaceFormat surface = Surface(h, file);
  CheckMipLevels("DDS", h.levels(), h.width, h.height, file);
  std::vector<TextureImage> images;
  for (const std::vector<LevelSpan>& levels : Faces(data, size, h, surface, faces, file)) {
    // DDS stores the first row on top.
    images.push_back(SurfaceImage(surface, levels, true, file));
  }
  if (faces == 1) return std::move(images[0]);
  return CubeImage(std::move(images));
}

}  // namespace texcube
