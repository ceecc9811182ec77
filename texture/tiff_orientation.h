#pragma once

#include <cstdint>

#include "image/texture_image.h"

namespace texcube::tiff {

// A TIFF's Orientation tag says where the file's first row and first
// column belong: 1 (the default) row 0 on top, column 0 on the left; 2-4
// mirrored or turned upside down; 5-8 with rows and columns swapped, the
// picture then as wide as the file's rows are many. Scanners and cameras
// write them, and ImageMagick's -orient does.

// The size as shown: width and height swapped for 5 to 8.
bool SwapsSides(std::uint16_t orientation);

// image (the file's rows as stored, row 0 on top) turned as orientation
// says; values outside 1-8 are taken as 1.
TextureImage Oriented(TextureImage image, std::uint16_t orientation);

}  // namespace texcube::tiff
