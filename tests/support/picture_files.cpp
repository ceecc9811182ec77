#include "tests/support/picture_files.h"

// jpeglib.h uses size_t and FILE without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace texcube::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBigEndian(std::uint32_t value, Bytes& out) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(const char* type, const Bytes& data, Bytes& out) {
  PutBigEndian(static_cast<std::uint32_t>(data.size()), out);
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))), out);
}

std::size_t SamplesPerPixel(std::uint8_t color_type) {
  switch (color_type) {
    case 0: case 3: return 1;
    case 4: return 2;
    case 2: return 3;
    default: return 4;
  }
}

}  // namespace

Bytes EncodePng(const PngParts& parts) {
  const std::size_t row_bytes =
      (parts.width * SamplesPerPixel(parts.color_type) * parts.bit_depth + 7) / 8;
  Bytes raw;
  for (std::uint32_t y = 0; y < parts.height; ++y) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), parts.rows.begin() + y * row_bytes, parts.rows.begin() + (y + 1) * row_bytes);
  }
  Bytes packed(compressBound(static_cast<uLong>(raw.size())));
  uLongf packed_size = static_cast<uLongf>(packed.size());
  if (compress(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
    throw std::runtime_error("zlib compress failed");
  }
  packed.resize(packed_size);

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(parts.width, header);
  PutBigEndian(parts.height, header);
  header.insert(header.end(), {parts.bit_depth, parts.color_type, 0, 0, 0});
  PutChunk("IHDR", header, png);
  if (!parts.palette.empty()) PutChunk("PLTE", parts.palette, png);
  PutChunk("IDAT", packed, png);
  PutChunk("IEND", {}, png);
  return png;
}

Bytes EncodeJpeg(int width, int height, int components, const Bytes& pixels) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  jpeg_mem_dest(&info, &out, &out_size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * width * components);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  Bytes jpeg(out, out + out_size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return jpeg;
}

}  // namespace texcube::testing
