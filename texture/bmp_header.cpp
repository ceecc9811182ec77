#include "texture/bmp_header.h"

#include <algorithm>
#include <cstring>

#include "texture/bmp_bytes.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube::bmp {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2 1.x
// Info headers longer than the V5 one carry nothing texcube reads.
constexpr std::size_t kLongestKnownHeader = 124;
constexpr std::size_t kMasksField = 40;

enum Compression : std::uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,     // Huffman 1D in OS/2 2.x files
  kJpeg = 4,          // RLE24 in OS/2 2.x files
  kPng = 5,
  kAlphaBitFields = 6,
};

// The three header families. OS/2 2.x headers may be cut anywhere from 16 to
// 64 bytes; 40, 52 and 56 are taken as the Windows headers of those sizes
// because the Windows meaning of compression 3 (bit fields) is by far the
// commoner one there. Anything longer than 64 bytes is a Windows V4, V5 or
// later header, read as far as the V5 fields go.
enum class Family { Os2Core, Os2V2, Windows };

struct Fields {
  Family family = Family::Windows;
  std::uint32_t header_size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  int bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colors_used = 0;
  // The info header, zero-padded: a field past the end of a short header
  // reads as 0, which is what such headers mean.
  std::array<std::uint8_t, kLongestKnownHeader> info{};
};

[[noreturn]] void Refuse(const std::string& file, const std::string& reason) {
  throw TextureError(file, reason);
}

Family FamilyOf(std::uint32_t header_size, const std::string& file) {
  if (header_size == kCoreHeaderSize) return Family::Os2Core;
  if (header_size < 16) {
    Refuse(file, "its info header is " + std::to_string(header_size) +
                     " bytes long, which no BMP version uses");
  }
  if (header_size == 40 || header_size == 52 || header_size == 56 || header_size > 64) {
    return Family::Windows;
  }
  return Family::Os2V2;
}

Fields ReadFields(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (size < kFileHeaderSize + 4) Refuse(file, "the file is truncated: it ends inside the file header");
  Fields f;
  f.header_size = ReadU32(data + kFileHeaderSize);
  f.family = FamilyOf(f.header_size, file);
  if (kFileHeaderSize + std::uint64_t{f.header_size} > size) {
    // A size past every BMP version's, running off the end, is no header:
    // the bytes there are something else, and "truncated" would mislead.
    if (f.header_size > kLongestKnownHeader) {
      Refuse(file, "its info header size field says " + std::to_string(f.header_size) +
                       " bytes, which is none of the BMP header sizes (12, 16 to 64, 108 or 124)");
    }
    Refuse(file, "the file is truncated: it ends inside its " + std::to_string(f.header_size) +
                     "-byte info header");
  }
  std::memcpy(f.info.data(), data + kFileHeaderSize,
              std::min<std::size_t>(f.header_size, kLongestKnownHeader));
  const std::uint8_t* info = f.info.data();
  if (f.family == Family::Os2Core) {
    // 16-bit unsigned sizes, no compression, no colour count.
    f.width = ReadU16(info + 4);
    f.height = ReadU16(info + 6);
    f.bits = ReadU16(info + 10);
  } else {
    f.width = ReadS32(info + 4);
    f.height = ReadS32(info + 8);
    f.bits = ReadU16(info + 14);
    f.compression = ReadU32(info + 16);
    f.colors_used = ReadU32(info + 32);
  }
  return f;
}

std::string Bits(int bits) { return std::to_string(bits) + " bits per pixel"; }

Encoding UncompressedEncoding(int bits, const std::string& file) {
  switch (bits) {
    case 1: case 2: case 4: case 8: return Encoding::Indexed;
    case 16: case 32: return Encoding::BitFields;
    case 24: return Encoding::Bgr24;
    case 64: Refuse(file, "it stores 64-bit pixels, which texcube does not read");
    default: Refuse(file, Bits(bits) + " is not a BMP pixel depth");
  }
}

Encoding RequireBits(Encoding encoding, const char* name, int wanted, int bits,
                     const std::string& file) {
  if (bits != wanted) {
    Refuse(file, std::string(name) + " compression needs " + Bits(wanted) + ", this file has " +
                     Bits(bits));
  }
  return encoding;
}

Encoding EncodingOf(const Fields& f, const std::string& file) {
  const bool os2 = f.family != Family::Windows;
  const std::uint32_t c = f.compression;
  if (c == kRgb) return UncompressedEncoding(f.bits, file);
  if (c == kRle8) return RequireBits(Encoding::Rle8, "RLE8", 8, f.bits, file);
  if (c == kRle4) return RequireBits(Encoding::Rle4, "RLE4", 4, f.bits, file);
  if (os2 && c == kBitFields) {
    Refuse(file, "it uses Huffman 1D (fax) compression, which texcube does not read");
  }
  if (os2 && c == kJpeg) return RequireBits(Encoding::Rle24, "RLE24", 24, f.bits, file);
  if (!os2 && (c == kBitFields || c == kAlphaBitFields)) {
    if (f.bits != 16 && f.bits != 32) {
      Refuse(file, "bit-field pixels need 16 or 32 bits per pixel, this file has " + Bits(f.bits));
    }
    return Encoding::BitFields;
  }
  if (!os2 && c == kJpeg) {
    Refuse(file, "its pixel data is an embedded JPEG picture, which texcube does not read");
  }
  if (!os2 && c == kPng) {
    Refuse(file, "its pixel data is an embedded PNG picture, which texcube does not read");
  }
  Refuse(file, "it uses compression method " + std::to_string(c) + ", which texcube does not read");
}

// Where the masks live: inside Windows headers of 52 bytes and more, else
// straight after a 40-byte header (12 bytes, or 16 with an alpha mask).
// Returns the number of mask bytes that follow the header.
std::uint64_t ReadMasks(Fields& f, Header& h, const std::uint8_t* data, std::size_t size,
                        const std::string& file) {
  if (h.encoding != Encoding::BitFields) return 0;
  if (f.compression == kRgb) {
    h.masks = h.bits_per_pixel == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                     : std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    return 0;
  }
  std::uint64_t trailing = 0;
  if (f.header_size < kMasksField + 12) {
    trailing = f.compression == kAlphaBitFields ? 16 : 12;
    const std::uint64_t start = kFileHeaderSize + f.header_size;
    if (start + trailing > size) Refuse(file, "the file is truncated: it ends inside the colour masks");
    std::memcpy(f.info.data() + kMasksField, data + start, 12);
  }
  for (std::size_t i = 0; i < 3; ++i) h.masks[i] = ReadU32(f.info.data() + kMasksField + 4 * i);
  return trailing;
}

}  // namespace

bool HasSignature(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (!HasSignature(data, size)) Refuse(file, "not a BMP file (it does not start with \"BM\")");
  Fields f = ReadFields(data, size, file);
  Header h;
  h.bits_per_pixel = f.bits;
  h.encoding = EncodingOf(f, file);
  h.width = f.width;
  h.top_down = f.height < 0;
  h.height = h.top_down ? -f.height : f.height;
  CheckTextureSize(h.width, h.height, file);

  const std::uint64_t trailing_masks = ReadMasks(f, h, data, size, file);
  h.palette_offset = kFileHeaderSize + std::uint64_t{f.header_size} + trailing_masks;
  if (f.bits <= 8) {
    h.palette_entries = f.colors_used != 0 && f.family != Family::Os2Core
                            ? f.colors_used
                            : std::uint64_t{1} << f.bits;
  }
  h.palette_entry_size = f.family == Family::Os2Core ? 3 : 4;

  h.pixel_offset = ReadU32(data + 10);
  if (h.pixel_offset < h.palette_offset) {
    Refuse(file, "its pixel data offset " + std::to_string(h.pixel_offset) +
                     " points into its headers");
  }
  if (h.pixel_offset >= size) {
    Refuse(file, "its pixel data offset " + std::to_string(h.pixel_offset) +
                     " lies at or past the end of the file (" + std::to_string(size) +
                     " bytes): the file is truncated or damaged");
  }
  return h;
}

}  // namespace texcube::bmp
