/*
 * Decodes a TIFF picture in memory through libtiff. The size is checked first, then LayoutOf turns
 * the tags into a SampleLayout or refuses the picture, and only then is the image allocated and
 * filled row by row from that layout. The orientation is applied last, to the finished image. All
 * steps share one TiffInMemory, which gives them the libtiff handle and the file's name for
 * messages.
 */
#include "texture/tiff_decoder.h"

#include <tiffio.h>

#include <utility>
#include <vector>

#include "texture/image_limits.h"
#include "texture/texture_error.h"
#include "texture/tiff_memory.h"
#include "texture/tiff_orientation.h"
#include "texture/tiff_rows.h"
#include "texture/tiff_samples.h"

namespace texcube {
namespace {

using tiff::Colour;
using tiff::SampleLayout;

// For tags that libtiff hands over as one 16-bit value; a wider one would write past value. A tag
// the file leaves out gives libtiff's default, or 0 where it has none.
std::uint16_t Field16(TIFF* tif, ttag_t tag) {
  std::uint16_t value = 0;
  TIFFGetFieldDefaulted(tif, tag, &value);
  return value;
}

[[noreturn]] void Refuse(const std::string& file, const std::string& what) {
  throw TextureError(file, "the TIFF picture " + what + ", which texcube does not read");
}

// May change the decoder's state as well as answer: for JPEG data it switches libtiff to RGB
// output, so it has to run before any row is read.
Colour ColourOf(TiffInMemory& in, std::uint16_t photometric, std::uint16_t compression) {
  switch (photometric) {
    case PHOTOMETRIC_MINISBLACK: return Colour::kBlackIsZero;
    case PHOTOMETRIC_MINISWHITE: return Colour::kWhiteIsZero;
    case PHOTOMETRIC_PALETTE: return Colour::kPalette;
    case PHOTOMETRIC_RGB: return Colour::kRgb;
    case PHOTOMETRIC_SEPARATED:
      // Separations other than the four process inks name their own.
      if (Field16(in.tif(), TIFFTAG_INKSET) == INKSET_CMYK) return Colour::kCmyk;
      Refuse(in.file(), "has inks other than cyan, magenta, yellow and black");
    case PHOTOMETRIC_YCBCR:
      // libjpeg turns JPEG's YCbCr into RGB when asked; other YCbCr, with
      // its subsampled blocks, is refused.
      if (compression == COMPRESSION_JPEG && TIFFSetField(in.tif(), TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB) == 1) {
        return Colour::kRgb;
      }
      break;
  }
  Refuse(in.file(), "has photometric interpretation " + std::to_string(photometric));
}

std::vector<std::uint8_t> Palette(TiffInMemory& in) {
  std::uint16_t* red = nullptr;
  std::uint16_t* green = nullptr;
  std::uint16_t* blue = nullptr;
  // The three arrays belong to libtiff and are not freed here; their values are copied into the
  // palette.
  if (TIFFGetField(in.tif(), TIFFTAG_COLORMAP, &red, &green, &blue) != 1) Refuse(in.file(), "has no colour map");
  // libtiff's map has an entry for every index the depth can address; the
  // rest of 256 stay black. Entries are 16 bits: the high byte, as ever.
  const std::size_t entries = std::size_t{1} << Field16(in.tif(), TIFFTAG_BITSPERSAMPLE);
  std::vector<std::uint8_t> palette(3 * 256, 0);
  for (std::size_t k = 0; k < entries && k < 256; ++k) {
    // Keeping the high byte turns 0xFFFF into 255 and 0x80FF into 128.
    palette[3 * k] = static_cast<std::uint8_t>(red[k] >> 8);
    palette[3 * k + 1] = static_cast<std::uint8_t>(green[k] >> 8);
    palette[3 * k + 2] = static_cast<std::uint8_t>(blue[k] >> 8);
  }
  return palette;
}

// Reads the tags in an order the checks depend on: the colour comes first, since which depths and
// sample counts are accepted follows from it.
SampleLayout LayoutOf(TiffInMemory& in) {
  TIFF* tif = in.tif();
  SampleLayout layout;
  if (Field16(tif, TIFFTAG_SAMPLEFORMAT) != SAMPLEFORMAT_UINT) Refuse(in.file(), "has samples that are not whole numbers");
  layout.colour = ColourOf(in, Field16(tif, TIFFTAG_PHOTOMETRIC), Field16(tif, TIFFTAG_COMPRESSION));
  layout.bits = Field16(tif, TIFFTAG_BITSPERSAMPLE);
  layout.samples = Field16(tif, TIFFTAG_SAMPLESPERPIXEL);
  // With a single sample a pixel both arrangements are the same, so the planes count as separate
  // only from two samples up.
  layout.separate_planes = Field16(tif, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE && layout.samples > 1;
  const bool wide = layout.bits == 8 || layout.bits == 16;
  // Samples narrower than a byte are taken only when they are alone in the pixel, so 4-bit grey
  // passes and 4-bit RGB is refused.
  const bool narrow = (layout.bits == 1 || layout.bits == 2 || layout.bits == 4) && layout.samples == 1 &&
                      layout.colour_samples() == 1;
  if (!(wide || narrow) || (layout.colour == Colour::kPalette && layout.bits == 16)) {
    Refuse(in.file(), "has " + std::to_string(layout.bits) + "-bit samples");
  }
  if (layout.samples < layout.colour_samples()) {
    Refuse(in.file(), "has " + std::to_string(layout.samples) + " samples a pixel");
  }
  std::uint16_t extras = 0;
  std::uint16_t* kinds = nullptr;
  TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extras, &kinds);
  // Only the first extra sample can be alpha. One of unspecified kind leaves the picture without
  // alpha, and any further ones have no say.
  if (layout.samples > layout.colour_samples() && extras > 0 && kinds != nullptr) {
    layout.alpha = kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA;
    layout.premultiplied = kinds[0] == EXTRASAMPLE_ASSOCALPHA;
  }
  // Comes after the depth check, which has already refused 16-bit palette pictures.
  if (layout.colour == Colour::kPalette) layout.palette = Palette(in);
  return layout;
}

// A missing tag leaves its side at 0, as the results of the calls are not looked at.
PictureSize SizeOf(TIFF* tif) {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  return {width, height};
}

}  // namespace

bool LooksLikeTiff(const std::uint8_t* data, std::size_t size) {
  // "II" or "MM", then 42 (or 43, BigTIFF) in that byte order.
  if (size < 4) return false;
  if (data[0] == 'I' && data[1] == 'I') return (data[2] == 42 || data[2] == 43) && data[3] == 0;
  if (data[0] == 'M' && data[1] == 'M') return data[2] == 0 && (data[3] == 42 || data[3] == 43);
  return false;
}

PictureSize ReadTiffSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  TiffInMemory in(data, size, file);
  const PictureSize stored = SizeOf(in.tif());
  // Reports the sides as they are after turning, so that the size agrees with the image DecodeTiff
  // returns: 300 x 200 stored on its side gives 200 x 300.
  if (tiff::SwapsSides(Field16(in.tif(), TIFFTAG_ORIENTATION))) return {stored.height, stored.width};
  return stored;
}

TextureImage DecodeTiff(const std::uint8_t* data, std::size_t size, const std::string& file) {
  TiffInMemory in(data, size, file);
  const PictureSize stated = SizeOf(in.tif());
  CheckTextureSize(stated.width, stated.height, file);
  const SampleLayout layout = LayoutOf(in);
  // Allocated with the stored sides, because the rows arrive in that shape; Oriented deals with
  // any turn afterwards.
  TextureImage image = NewTextureImage(stated.width, stated.height, layout.channels(), file);
  tiff::ReadRows(in, layout, image);
  return tiff::Oriented(std::move(image), Field16(in.tif(), TIFFTAG_ORIENTATION));
}

}  // namespace texcube
