#pragma once

#include <cstdint>
#include <string>

namespace texcube::bench {

// The 4096 x 4096 pictures the loading benchmarks read, written once into a
// temporary directory that is removed at exit: nothing this big is kept in
// the tree.
constexpr int kSide = 4096;

// "Photo-like" is a smooth colour field with faint noise; "noise and
// gradient" ramps with strong noise; "flat" one colour.
struct LoadInputs {
  std::string bmp24;      // 24-bit BMP of noise and gradient
  std::string rle8;       // 8-bit RLE BMP: flat runs and a noisy stretch a row
  std::string png_photo;  // 8-bit RGB PNG, photo-like, every row Paeth-filtered
  std::string png_noise;  // 8-bit RGB PNG, noise and gradient, unfiltered rows
  std::string png_flat;   // 8-bit RGB PNG, flat, unfiltered rows
  std::string jpeg444;    // JPEG quality 90, 4:4:4, photo-like
  std::string jpeg420;    // JPEG quality 90, 4:2:0, photo-like
  std::string webp;       // lossy WebP quality 90, photo-like
  std::string qvx;        // QVX texture of noise and gradient
  std::string gif;        // GIF of the photo-like field cut to 3-3-2 bit colours
  std::string tiff_deflate;  // 8-bit RGB TIFF, photo-like, Deflate in strips of 8 rows
  std::string tiff_raw;      // the same uncompressed
  std::string tiff_one_strip;  // the same Deflate in one strip
  std::string hdr;        // Radiance HDR, run-length scanlines, photo-like over 8 stops
  std::string exr;        // OpenEXR RGB half, ZIP, the same values
};

const LoadInputs& Inputs();

// The photo-like colour at (x, y), advancing noise: slow waves in each
// channel and noise of +-1, the way a camera's smooth areas look to a PNG
// filter.
void PhotoColour(int x, int y, std::uint32_t& noise, std::uint8_t* rgb);

}  // namespace texcube::bench
