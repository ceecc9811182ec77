/*
 * Decodes DDS data into one image or a six-face cube, either from memory or from a file whose head
 * has already been read. Both routes go through Checked, which parses the header, settles faces,
 * format and mip levels, and totals the bytes needed; CheckAllThere compares that total with what
 * follows the header before any image is built. DecodeDds points the level spans into memory face
 * by face, while ReadDdsFile reads block surfaces through a FileRest and hands other texels to
 * DecodeDds. ReadDdsSize parses the header but skips the checks made here.
 */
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
  // Three separate signs of a volume: the caps bit, a depth above 1 with its flag set, or the DX10
  // dimension. A flagged depth of 1 still counts as flat.
  const bool volume = (h.caps2 & dds::kVolume) != 0 || ((h.flags & dds::kDepthFlag) != 0 && h.depth > 1) ||
                      (h.dx10 && h.dimension == dds::kTexture3d);
  if (volume) throw TextureError(file, "the DDS file is a volume texture, which texcube does not show");
  if (h.dx10 && h.array_size == 0) throw TextureError(file, "the DDS header gives an array size of 0");
  if (h.dx10 && h.array_size != 1) {
    throw TextureError(file, "the DDS file is a texture array of " + std::to_string(h.array_size) +
                                 (h.array_size == 1 ? " element" : " elements") +
                                 ", which texcube does not show");
  }
  // With a DX10 header the misc flag alone decides, and the legacy cube bits in caps2 below are
  // not consulted.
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

// One face's levels, where they lie not yet known.
std::vector<LevelSpan> FaceLevels(const dds::Header& h, const SurfaceFormat& surface) {
  std::vector<LevelSpan> levels;
  for (std::uint32_t k = 0; k < h.levels(); ++k) {
    // Each level halves the side, rounding down but never below 1, so a 10x4 picture has levels
    // 10x4, 5x2, 2x1 and 1x1.
    const int width = static_cast<int>(std::max<std::uint32_t>(1, h.width >> k));
    const int height = static_cast<int>(std::max<std::uint32_t>(1, h.height >> k));
    levels.push_back({nullptr, width, height, surface.RowBytes(width)});
  }
  return levels;
}

// What the header says is in the file, checked before anything of the
// picture's size is allocated.
struct Layout {
  dds::Header h;
  int faces = 1;
  SurfaceFormat surface;
  std::vector<LevelSpan> levels;
  std::uint64_t needed = 0;  // every face's levels
};

Layout Checked(const std::uint8_t* data, std::size_t size, const std::string& file) {
  Layout l;
  l.h = dds::ParseHeader(data, size, file);
  l.faces = FaceCount(l.h, file);
  CheckTextureSize(l.h.width, l.h.height, file);
  l.surface = Surface(l.h, file);
  // This has to come before FaceLevels, which shifts the sides by the level number and stores an
  // entry for every level the header claims.
  CheckMipLevels("DDS", l.h.levels(), l.h.width, l.h.height, file);
  l.levels = FaceLevels(l.h, l.surface);
  // Each face repeats the same chain of levels: a cube of 4x4 BC1 faces with one level needs 8 * 6
  // = 48 bytes.
  l.needed = LevelsBytes(l.surface, l.levels) * static_cast<std::uint64_t>(l.faces);
  return l;
}

void CheckAllThere(const Layout& l, std::uint64_t left, const std::string& file) {
  if (left >= l.needed) return;
  const dds::Header& h = l.h;
  throw TextureError(file, "the file is truncated: its " + SizeText(h.width, h.height) + " " +
                               l.surface.pixel_format + (l.faces == 6 ? " cube map" : " picture") +
                               (h.levels() > 1 ? " with " + std::to_string(h.levels()) + " mip levels" : "") +
                               " needs " + std::to_string(l.needed) +
                               " bytes, but only " + std::to_string(left) + " follow the header");
}

TextureImage Faces(std::vector<TextureImage> images) {
  // Moved out of the by-value vector, so the texels are not copied.
  if (images.size() == 1) return std::move(images[0]);
  return CubeImage(std::move(images));
}

}  // namespace

bool LooksLikeDds(const std::uint8_t* data, std::size_t size) { return dds::LooksLikeDds(data, size); }

PictureSize ReadDdsSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const dds::Header h = dds::ParseHeader(data, size, file);
  return {h.width, h.height};
}

TextureImage DecodeDds(const std::uint8_t* data, std::size_t size, const std::string& file) {
  Layout l = Checked(data, size, file);
  CheckAllThere(l, size - l.h.data_offset(), file);
  std::vector<TextureImage> images;
  const std::uint8_t* at = data + l.h.data_offset();
  for (int f = 0; f < l.faces; ++f) {
    // A face's whole mip chain precedes the next face, so `at` runs on across faces. The same
    // spans are pointed anew for each face, which is why SurfaceImage must use them before the
    // next round.
    for (LevelSpan& level : l.levels) {
      level.data = at;
      at += l.surface.LevelBytes(level.width, level.height);
    }
    // DDS stores the first row on top.
    images.push_back(SurfaceImage(l.surface, l.levels, true, file));
  }
  return Faces(std::move(images));
}

TextureImage ReadDdsFile(const std::uint8_t* head, std::size_t head_size, InputFile& file) {
  const std::string& name = file.path();
  // The head is enough to refuse an unsuitable header before the rest of the file is read.
  const Layout l = Checked(head, head_size, name);
  if (!l.surface.blocks) {
    // Texels go as they always went: the whole file, decoded from memory.
    const FileBytes bytes = ReadRestOfFile(file, head, head_size);
    // This parses and checks again, now against the bytes really read, so a shortened file is
    // caught there.
    return DecodeDds(bytes.data.get(), bytes.size, name);
  }
  FileRest rest(head, head_size, l.h.data_offset(), file);
  CheckAllThere(l, rest.size(), name);
  std::vector<TextureImage> images;
  // Runs on across all faces, so that the last check can compare it with the total for the whole
  // file.
  std::uint64_t arrived = 0;
  for (int f = 0; f < l.faces; ++f) {
    images.push_back(ReadBlockImage(l.surface, l.levels, true, rest, arrived));
  }
  // Shorter than when it was opened: what arrived is what follows the header.
  CheckAllThere(l, arrived, name);
  return Faces(std::move(images));
}

}  // namespace texcube
