/*
 * Gathers how a picture was stored, combining its own fields with those of its first cube face if
 * it has faces, and turns the result into one line of words.
 */
#include "core/stored_format.h"

#include <algorithm>

namespace texcube {

StoredFormat StoredFormatOf(const TextureImage& picture) {
  // A cube map file keeps its faces' storage on the faces themselves.
  const TextureImage& face = picture.cube_faces.empty() ? picture : picture.cube_faces[0];
  StoredFormat stored;
  stored.format = picture.format;
  stored.pixel_format = picture.pixel_format.empty() ? face.pixel_format : picture.pixel_format;
  stored.channels = face.channels;
  // The larger count wins: a picture with 1 level whose first face has 10 reports 10.
  stored.mip_levels = std::max(picture.mip_levels, face.mip_levels);
  stored.float_values =
      face.is_hdr() || (face.blocks && face.blocks->format == BlockFormat::BC6H);
  return stored;
}

std::string StoredFormatWords(const StoredFormat& stored) {
  std::string words = stored.format.empty() ? "" : stored.format + ", ";
  if (!stored.pixel_format.empty()) {
    words += stored.pixel_format;
  } else {
    // Any channel count but 4 reads as RGB.
    words += stored.channels == 4 ? "RGBA 8" : "RGB 8";
  }
  const int levels = stored.mip_levels;
  return words + ", " + std::to_string(levels) + (levels == 1 ? " mip level" : " mip levels");
}

}  // namespace texcube
