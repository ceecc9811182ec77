#include "texture/picture_header.h"

#include <cstring>

#include "texture/texture_error.h"

namespace texcube {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

std::uint32_t BigEndian16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

PictureSize ReadPngSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  // Signature, then the IHDR chunk: length 13, type, width, height.
  constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 8;
  if (size < kIhdrEnd) throw TextureError(file, "broken PNG: the file ends inside its header");
  if (BigEndian32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) {
    throw TextureError(file, "broken PNG: it does not start with an image header (IHDR) chunk");
  }
  return {BigEndian32(data + 16), BigEndian32(data + 20)};
}

// Frame headers: SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM, RST0..RST7, SOI.
bool IsStandalone(std::uint8_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Walks the markers the way libjpeg does (bytes before a marker are skipped,
// fill bytes 0xFF are skipped, segments are skipped by their length), so that
// the frame header found here is the one the decoder will use.
PictureSize ReadJpegSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const std::string truncated = "broken JPEG: the file ends before its frame header";
  std::size_t at = 2;
  for (;;) {
    while (at < size && data[at] != 0xFF) ++at;
    while (at < size && data[at] == 0xFF) ++at;
    if (at >= size) throw TextureError(file, truncated);
    const std::uint8_t marker = data[at++];
    if (marker == 0x00 || IsStandalone(marker)) continue;
    if (marker == 0xD9 || marker == 0xDA) {
      throw TextureError(file, "broken JPEG: no frame header before the image data");
    }
    if (size - at < 2) throw TextureError(file, truncated);
    const std::size_t length = BigEndian16(data + at);
    if (length < 2) throw TextureError(file, "broken JPEG: a header segment has a bad length");
    if (IsFrameHeader(marker)) {
      // length, precision, height, width
      if (length < 7 || size - at < 7) throw TextureError(file, truncated);
      return {BigEndian16(data + at + 5), BigEndian16(data + at + 3)};
    }
    if (size - at < length) throw TextureError(file, truncated);
    at += length;
  }
}

}  // namespace

std::optional<PictureFormat> SniffPictureFormat(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
    return PictureFormat::Png;
  }
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    return PictureFormat::Jpeg;
  }
  return std::nullopt;
}

PictureSize ReadPictureSize(PictureFormat format, const std::uint8_t* data, std::size_t size,
                            const std::string& file) {
  return format == PictureFormat::Png ? ReadPngSize(data, size, file)
                                      : ReadJpegSize(data, size, file);
}

}  // namespace texcube
