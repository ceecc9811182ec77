/*
 * Decodes a TGA picture held in memory. DecodeTga parses the header, checks the size against the
 * limits and the file's length, and only then allocates the image. Each row is then taken straight
 * from the data or unpacked from packets, converted to texels, put at its place from the bottom
 * and mirrored if need be. LooksLikeTga and ReadTgaSize stop at the header.
 */
#include "texture/tga_decoder.h"

#include <vector>

#include "image/reverse_units.h"
#include "texture/decode_watch.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"
#include "texture/tga_header.h"
#include "texture/tga_pixels.h"
#include "texture/tga_rle.h"

namespace texcube {
namespace {

[[noreturn]] void Truncated(const std::string& file, const std::string& what, std::uint64_t needed,
                            std::uint64_t left) {
  throw TextureError(file, "the file is truncated: " + what + " " + std::to_string(needed) +
                               " bytes, but only " + std::to_string(left) + " follow");
}

// Everything the header promises that the length of the file can show is
// there, checked before the image is allocated.
void CheckFileHolds(const tga::Header& h, std::size_t size, const std::string& file) {
  // Must run after ParseHeader has found the 18 header bytes, or the subtraction of kHeaderBytes
  // below could wrap around.
  if (size < h.pixel_offset()) {
    Truncated(file, "its image ID and colour map need", h.pixel_offset() - tga::kHeaderBytes,
              size - tga::kHeaderBytes);
  }
  const std::uint64_t left = size - h.pixel_offset();
  // Counted in 64 bits: 65535 x 65535 pixels of 4 bytes come to about 17 billion bytes.
  const std::uint64_t pixels = std::uint64_t{h.width} * h.height;
  const std::string stated = "its " + SizeText(h.width, h.height) + " pixels need";
  if (!h.run_length() && left < pixels * h.pixel_bytes()) {
    Truncated(file, stated, pixels * h.pixel_bytes(), left);
  }
  if (h.run_length() && left < tga::LeastRleBytes(pixels, h.pixel_bytes())) {
    Truncated(file, stated + " at least", tga::LeastRleBytes(pixels, h.pixel_bytes()), left);
  }
}

}  // namespace

bool LooksLikeTga(const std::uint8_t* data, std::size_t size) {
  if (size < tga::kHeaderBytes) return false;
  const tga::Header h = tga::ReadHeader(data);
  // A zero side is refused here because HeaderProblem does not look at the size.
  return h.width > 0 && h.height > 0 && tga::HeaderProblem(h).empty();
}

PictureSize ReadTgaSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const tga::Header h = tga::ParseHeader(data, size, file);
  return {h.width, h.height};
}

TextureImage DecodeTga(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const tga::Header h = tga::ParseHeader(data, size, file);
  CheckTextureSize(h.width, h.height, file);
  CheckFileHolds(h, size, file);
  // Reads the colour map's entries at once, so CheckFileHolds has to come first.
  const tga::PixelRows rows(h, data + h.map_offset());
  TextureImage image = NewTextureImage(h.width, h.height, rows.channels(), file);

  const std::size_t width = h.width;
  const std::size_t row_bytes = width * h.pixel_bytes();
  const std::size_t texel_row = width * static_cast<std::size_t>(image.channels);
  const std::uint8_t* pixels = data + h.pixel_offset();
  // One reader serves all the rows, since a packet may cross from one into the next; an
  // uncompressed picture never calls it.
  tga::RleReader packets(pixels, size - h.pixel_offset(), h.pixel_bytes());
  std::vector<std::uint8_t> unpacked(h.run_length() ? row_bytes : 0);
  for (std::size_t y = 0; y < h.height; ++y) {
    const std::uint8_t* src = pixels + y * row_bytes;
    if (h.run_length()) {
      if (!packets.Read(unpacked.data(), width)) {
        throw TextureError(file, "the file is truncated: its run-length packets end in row " +
                                     std::to_string(y + 1) + " of " + std::to_string(h.height));
      }
      src = unpacked.data();
    }
    // Rows are stored from the bottom unless the descriptor says otherwise,
    // as the texture image holds them.
    const std::size_t at = h.top_row_first() ? h.height - 1 - y : y;
    std::uint8_t* dst = image.texels.data() + at * texel_row;
    rows.Convert(src, width, dst);
    // Mirrors whole texels after the conversion, so the order of channels within each stays as it
    // is.
    if (h.right_to_left()) ReverseUnits(dst, width, static_cast<std::size_t>(image.channels));
    RowsDone(static_cast<std::int64_t>(y) + 1, h.height);
  }
  return image;
}

}  // namespace texcube
