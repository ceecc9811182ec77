/*
 * Walks the attributes of an OpenEXR file's headers and refuses sizes that the file's bytes cannot
 * back. CheckHeaderAllocations drives it: Note gathers the first part's facts into a Part as its
 * attributes go by, and CheckPart judges them once that header has ended, when all of them are
 * known. CheckChunkCount runs on the attributes of every part read, not just the first.
 */
#include "texture/exr_header_check.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "texture/exr_attributes.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube::exr {
namespace {

constexpr std::size_t kMagicAndVersion = 8;
constexpr std::uint32_t kMultiPartFlag = 0x1000;
constexpr std::int64_t kMostTileBeyondPicture = 1024;
constexpr std::uint64_t kMostChunkBytes = std::uint64_t{1} << 30;

// Widened to 64 bits so that a window from -2147483648 to 2147483647 gives 4294967296 and does not
// overflow.
std::int64_t I32(const std::uint8_t* p) { return bmp::ReadS32(p); }

// The first part's facts the allocations follow.
struct Part {
  std::int64_t width = 1;
  std::int64_t height = 1;
  std::int64_t tile_width = 0;  // 0: scanlines
  std::int64_t tile_height = 0;
  int compression = 0;
  std::uint64_t pixel_bytes = 0;  // of every channel
};

// The bytes a pixel of every channel takes: a chlist is, for each channel,
// its name, its type (0 uint, 1 half, 2 float), 4 bytes more and its
// sampling, ending in a 0 byte.
std::uint64_t PixelBytes(const Attribute& a) {
  // R, G and B as half with A as float give 2 + 2 + 2 + 4 = 10. Sampling is skipped over, so a
  // subsampled channel counts in full.
  std::uint64_t bytes = 0;
  for (std::size_t at = 0; a.value[at] != 0;) {
    at += std::strlen(reinterpret_cast<const char*>(a.value + at)) + 1;
    bytes += ReadU32(a.value + at) == 1 ? 2 : 4;
    at += 16;
  }
  return bytes;
}

// Attributes are only read as far as Attributes has found they reach.
void Note(const Attribute& a, Part& part) {
  // The name is tested too because displayWindow is also a box2i. The corners are inclusive, hence
  // the + 1: x from 0 to 1919 is 1920 wide.
  if (a.type == "box2i" && a.name == "dataWindow") {
    part.width = I32(a.value + 8) - I32(a.value) + 1;
    part.height = I32(a.value + 12) - I32(a.value + 4) + 1;
  } else if (a.type == "tiledesc") {
    part.tile_width = ReadU32(a.value);
    part.tile_height = ReadU32(a.value + 4);
  } else if (a.type == "compression") {
    part.compression = a.value[0];
  } else if (a.type == "chlist") {
    part.pixel_bytes = PixelBytes(a);
  }
}

void CheckChunkCount(const Attribute& a, std::size_t size, const std::string& file) {
  if (a.name != "chunkCount" || a.type != "int") return;
  const std::int64_t chunks = I32(a.value);
  // The sign is tested first, as a negative count would turn into a huge unsigned one. At 8 bytes
  // an offset, an 800-byte file passes with 100 chunks and fails with 101.
  if (chunks < 0 || static_cast<std::uint64_t>(chunks) * 8 > size) {
    throw TextureError(file, "the OpenEXR file states " + std::to_string(chunks) +
                                 " chunks in a part, more than its " + std::to_string(size) +
                                 " bytes could hold the offsets of");
  }
}

void CheckPart(const Part& part, std::size_t size, const std::string& file) {
  CheckTextureSize(part.width, part.height, file);
  const bool tiled = part.tile_width > 0 || part.tile_height > 0;
  // Past this test a tiled part has sides of at least 1, which the divisions below rely on.
  if (tiled && (part.tile_width > std::max(part.width, kMostTileBeyondPicture) ||
                part.tile_height > std::max(part.height, kMostTileBeyondPicture) ||
                part.tile_width < 1 || part.tile_height < 1)) {
    throw TextureError(file, "the OpenEXR picture's tiles of " + SizeText(part.tile_width, part.tile_height) +
                                 " pixels do not fit its " + SizeText(part.width, part.height) + " picture");
  }
  const std::int64_t rows = tiled ? part.tile_height : LinesInChunk(part.compression);
  // A tile may be wider than a small picture, so the larger width counts. For tiles this measures
  // a full row across the picture, not a single tile.
  if (static_cast<std::uint64_t>(std::max(part.width, part.tile_width)) * static_cast<std::uint64_t>(rows) *
          part.pixel_bytes > kMostChunkBytes) {
    throw TextureError(file, "a chunk of the OpenEXR picture's rows would take over 1 GiB");
  }
  // Both divisions round up: 1000 x 100 pixels in 256 x 64 tiles are 4 across and 2 down, so 8
  // chunks with 64 bytes of offsets.
  const std::int64_t across = tiled ? (part.width + part.tile_width - 1) / part.tile_width : 1;
  const std::uint64_t chunks = static_cast<std::uint64_t>(across * ((part.height + rows - 1) / rows));
  if (chunks * 8 > size) {
    throw TextureError(file, "the file is truncated: the OpenEXR picture's " + std::to_string(chunks) +
                                 " chunks need more offsets than its " + std::to_string(size) + " bytes hold");
  }
}

}  // namespace

int LinesInChunk(int compression) {
  switch (compression) {
    case 3:  // ZIP
    case 5:  // PXR24
      return 16;
    case 4:  // PIZ
    case 6:  // B44
    case 7:  // B44A
    case 8:  // DWAA
      return 32;
    case 9:  // DWAB
      return 256;
    default:  // none, RLE, ZIPS
      return 1;
  }
}

void CheckHeaderAllocations(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (size < kMagicAndVersion) return;
  const bool multi_part = (ReadU32(data + 4) & kMultiPartFlag) != 0;
  Attributes headers(data, size, kMagicAndVersion, file);
  Part first;
  for (int part = 0;; ++part) {
    Attribute a;
    while (headers.Next(a)) {
      if (part == 0) Note(a, first);
      CheckChunkCount(a, size, file);
    }
    if (!headers.EndHeader()) return;
    if (part == 0) CheckPart(first, size, file);
    // In a multi-part file an empty header, a lone 0 byte, ends the list of headers.
    if (!multi_part || headers.AtZeroByte()) return;
  }
}

}  // namespace texcube::exr
