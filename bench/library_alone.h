#pragma once

#include <cstddef>
#include <cstdint>

namespace texcube::bench {

// The bare library call that texcube's own path wraps, on a PNG, JPEG,
// WebP, GIF or TIFF file already in memory, into a freshly allocated RGB
// buffer (8-bit, bottom row first where the library can write it that way):
// libpng's png_image, TurboJPEG's tjDecompress2, libwebp's WebPDecodeRGB,
// and giflib's and libtiff's as gif_tiff_alone.h says; on an OpenEXR file,
// its R, G, B (and A) as floats into a fresh buffer, the whole data window
// in one readPixels, without threads. Throws std::runtime_error when the
// library refuses the bytes.
void DecodeWithLibraryAlone(const std::uint8_t* data, std::size_t size);

}  // namespace texcube::bench
