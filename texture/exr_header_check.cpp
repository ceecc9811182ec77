#include "texture/exr_header_check.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube::exr {
namespace {

constexpr std::size_t kMagicAndVersion = 8;
constexpr std::uint32_t kMultiPartFlag = 0x1000;
constexpr std::size_t kLongestName = 256;
constexpr std::int64_t kMostTileBeyondPicture = 1024;
constexpr std::uint64_t kMostChunkBytes = std::uint64_t{1} << 30;

std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::int64_t I32(const std::uint8_t* p) { return static_cast<std::int32_t>(U32(p)); }

struct Attribute {
  std::string_view name;
  std::string_view type;
  const std::uint8_t* value = nullptr;
  std::uint32_t size = 0;
};

// The first part's facts the allocations follow.
struct Part {
  std::int64_t width = 1;
  std::int64_t height = 1;
  std::int64_t tile_width = 0;  // 0: scanlines
  std::int64_t tile_height = 0;
  int compression = 0;
  std::uint64_t pixel_bytes = 0;  // of every channel
};

class Headers {
 public:
  Headers(const std::uint8_t* data, std::size_t size, const std::string& file)
      : data_(data), size_(size), file_(file) {}

  // The next attribute at `at`; false at a header's end or where the bytes
  // do not read as one (for the library to refuse).
  bool Next(Attribute& a) {
    if (AtZeroByte() || !Name(a.name) || !Name(a.type) || size_ - at_ < 4) return false;
    a.size = U32(data_ + at_);
    at_ += 4;
    if (a.size > size_ - at_) {
      throw TextureError(file_, "the file is truncated: the OpenEXR header's attribute \"" + std::string(a.name) + "\" states " +
                                    std::to_string(a.size) + " bytes, but only " +
                                    std::to_string(size_ - at_) + " follow");
    }
    a.value = data_ + at_;
    at_ += a.size;
    return true;
  }
  // Past a header's closing 0 byte; false when there is none.
  bool EndHeader() {
    if (at_ >= size_ || data_[at_] != 0) return false;
    ++at_;
    return true;
  }
  // A header ends in a 0 byte, and so does the list of a multi-part file's.
  bool AtZeroByte() const { return at_ < size_ && data_[at_] == 0; }

 private:
  bool Name(std::string_view& name) {
    const auto* start = reinterpret_cast<const char*>(data_ + at_);
    const std::size_t left = std::min(size_ - at_, kLongestName);
    const void* end = std::memchr(start, 0, left);
    if (end == nullptr) return false;
    name = std::string_view(start, static_cast<std::size_t>(static_cast<const char*>(end) - start));
    at_ += name.size() + 1;
    return true;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = kMagicAndVersion;
  const std::string& file_;
};

// The bytes a pixel of every channel takes: a chlist is, for each channel,
// its name, its type (0 uint, 1 half, 2 float), 4 bytes more and its
// sampling, ending in a 0 byte.
std::uint64_t PixelBytes(const Attribute& a) {
  std::uint64_t bytes = 0;
  for (std::size_t at = 0; at < a.size && a.value[at] != 0;) {
    const void* end = std::memchr(a.value + at, 0, a.size - at);
    if (end == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - a.value) + 1;
    if (a.size - at < 16) break;
    bytes += U32(a.value + at) == 1 ? 2 : 4;
    at += 16;
  }
  return bytes;
}

void Note(const Attribute& a, Part& part, const std::string& file) {
  if (a.type == "box2i" && a.name == "dataWindow" && a.size >= 16) {
    part.width = I32(a.value + 8) - I32(a.value) + 1;
    part.height = I32(a.value + 12) - I32(a.value + 4) + 1;
  } else if (a.type == "tiledesc" && a.size >= 8) {
    part.tile_width = U32(a.value);
    part.tile_height = U32(a.value + 4);
  } else if (a.type == "compression" && a.size >= 1) {
    part.compression = a.value[0];
  } else if (a.type == "chlist") {
    part.pixel_bytes = PixelBytes(a);
  } else if (a.type == "preview" && a.size >= 8 &&
             std::uint64_t{U32(a.value)} * U32(a.value + 4) > (a.size - 8) / 4) {
    throw TextureError(file, "the OpenEXR header's preview image is larger than its attribute");
  }
}

void CheckChunkCount(const Attribute& a, std::size_t size, const std::string& file) {
  if (a.name != "chunkCount" || a.type != "int" || a.size < 4) return;
  const std::int64_t chunks = I32(a.value);
  if (chunks < 0 || static_cast<std::uint64_t>(chunks) * 8 > size) {
    throw TextureError(file, "the OpenEXR file states " + std::to_string(chunks) +
                                 " chunks in a part, more than its " + std::to_string(size) +
                                 " bytes could hold the offsets of");
  }
}

void CheckPart(const Part& part, std::size_t size, const std::string& file) {
  CheckTextureSize(part.width, part.height, file);
  const bool tiled = part.tile_width > 0 || part.tile_height > 0;
  if (tiled && (part.tile_width > std::max(part.width, kMostTileBeyondPicture) ||
                part.tile_height > std::max(part.height, kMostTileBeyondPicture) ||
                part.tile_width < 1 || part.tile_height < 1)) {
    throw TextureError(file, "the OpenEXR picture's tiles of " + SizeText(part.tile_width, part.tile_height) +
                                 " pixels do not fit its " + SizeText(part.width, part.height) + " picture");
  }
  const std::int64_t rows = tiled ? part.tile_height : LinesInChunk(part.compression);
  if (static_cast<std::uint64_t>(std::max(part.width, part.tile_width)) * static_cast<std::uint64_t>(rows) *
          part.pixel_bytes > kMostChunkBytes) {
    throw TextureError(file, "a chunk of the OpenEXR picture's rows would take over 1 GiB");
  }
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
  const bool multi_part = (U32(data + 4) & kMultiPartFlag) != 0;
  Headers headers(data, size, file);
  Part first;
  for (int part = 0;; ++part) {
    Attribute a;
    while (headers.Next(a)) {
      if (part == 0) Note(a, first, file);
      CheckChunkCount(a, size, file);
    }
    if (!headers.EndHeader()) return;
    if (part == 0) CheckPart(first, size, file);
    if (!multi_part || headers.AtZeroByte()) return;
  }
}

}  // namespace texcube::exr
