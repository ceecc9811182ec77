/*
 * Turns a BMP held in memory into a three-channel image. ParseHeader vets the headers first and
 * the later steps lean on its result: the palette is read only for encodings that index one, the
 * pixel data becomes a bounded span, and the encoding picks the row or run-length decoder that
 * fills the image's texels.
 */
#include "texture/bmp_decoder.h"

#include "texture/bmp_header.h"
#include "texture/bmp_palette.h"
#include "texture/bmp_rle.h"
#include "texture/bmp_rows.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {

bool LooksLikeBmp(const std::uint8_t* data, std::size_t size) { return bmp::HasSignature(data, size); }

PictureSize ReadBmpSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const bmp::Header h = bmp::ParseHeader(data, size, file);
  return {h.width, h.height};
}

TextureImage DecodeBmp(const std::uint8_t* data, std::size_t size, const std::string& file) {
  using bmp::Encoding;
  const bmp::Header h = bmp::ParseHeader(data, size, file);
  const bmp::Palette palette =
      bmp::UsesPalette(h.encoding) ? bmp::ReadPalette(h, data, file) : bmp::Palette{};
  // ParseHeader refuses an offset at or past the end of the data, so the subtraction cannot wrap
  // and the span holds at least one byte.
  const bmp::ByteSpan pixels{data + h.pixel_offset, size - h.pixel_offset};
  // Checked before the output exists, so a short file claiming a huge
  // picture costs nothing.
  if (!bmp::IsRle(h.encoding) && pixels.size < bmp::UncompressedSize(h)) {
    throw TextureError(file, "the file is truncated: its " + SizeText(h.width, h.height) +
                                 " pixels need " + std::to_string(bmp::UncompressedSize(h)) +
                                 " bytes of pixel data, but only " + std::to_string(pixels.size) +
                                 " follow the data offset");
  }

  TextureImage image = NewTextureImage(h.width, h.height, 3, file);
  std::uint8_t* out = image.texels.data();
  switch (h.encoding) {
    case Encoding::Indexed: bmp::DecodeIndexedRows(h, palette, pixels, out); break;
    case Encoding::Bgr24: bmp::DecodeBgrRows(h, pixels, out); break;
    case Encoding::BitFields: bmp::DecodeBitFieldRows(h, pixels, out); break;
    // The size check above skips these: the length of a run-length stream does not follow from the
    // picture's size, and a short one leaves its remaining pixels untouched.
    case Encoding::Rle8:
    case Encoding::Rle4:
    case Encoding::Rle24: bmp::DecodeRle(h, palette, pixels, out); break;
  }
  return image;
}

}  // namespace texcube
