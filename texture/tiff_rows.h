#pragma once

#include "image/texture_image.h"
#include "texture/tiff_memory.h"
#include "texture/tiff_samples.h"

namespace texcube::tiff {

// Every row of the current page into image (allocated for its size and
// layout.channels()), bottom row first, a strip or a tile (of each plane)
// at a time, each reported to the decode's watch when done (DecodeStopped
// when the watch says stop). Throws TextureError with libtiff's reason when
// a strip or tile cannot be decoded.
void ReadRows(TiffInMemory& in, const SampleLayout& layout, TextureImage& image);

}  // namespace texcube::tiff
