#pragma once

#include <string>

#include "image/texture_image.h"

namespace texcube {

// How the file of the picture shown stores it (a cube map: its faces), for
// the help panel and the exposure's message.
struct StoredFormat {
  std::string format;        // as the format table names it ("PNG"), or "" when unknown
  std::string pixel_format;  // "BC7 sRGB", "RGBA half"; "" for 8-bit RGB(A) as decoded
  int channels = 3;
  int mip_levels = 1;
  bool float_values = false;  // shown through the exposure
};

// What a picture as read says of its file. BC6H blocks hold float values
// too, though the image carries none until the GL decodes them.
StoredFormat StoredFormatOf(const TextureImage& picture);

// The help panel's words: "DDS, BC7 sRGB, 13 mip levels", "PNG, RGB 8, 1 mip level".
std::string StoredFormatWords(const StoredFormat& stored);

}  // namespace texcube
