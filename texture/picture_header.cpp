/*
 * Recognises PNG, JPEG and WebP by their leading bytes, and reads a picture's size with the reader
 * for its format.
 */
#include "texture/picture_header.h"

#include <cstring>

#include "texture/jpeg_decoder.h"
#include "texture/png_decoder.h"
#include "texture/webp_decoder.h"

namespace texcube {

std::optional<PictureFormat> SniffPictureFormat(const std::uint8_t* data, std::size_t size) {
  static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Each test checks size first, so short data is not read past its end.
  if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
    return PictureFormat::Png;
  }
  // The start-of-image marker, FF D8, then the first byte of the next marker.
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    return PictureFormat::Jpeg;
  }
  // A RIFF container (its length in between) holding WebP.
  if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
    return PictureFormat::Webp;
  }
  return std::nullopt;
}

PictureSize ReadPictureSize(PictureFormat format, const std::uint8_t* data, std::size_t size,
                            const std::string& file) {
  switch (format) {
    case PictureFormat::Png: return ReadPngSize(data, size, file);
    case PictureFormat::Jpeg: return ReadJpegSize(data, size, file);
    // Leaves for the return below, so the function ends in a return without a default case.
    case PictureFormat::Webp: break;
  }
  return ReadWebpSize(data, size, file);
}

}  // namespace texcube
