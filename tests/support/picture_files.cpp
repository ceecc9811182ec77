/*
 * Encodes small pictures to PNG, JPEG and WebP in memory. The PNG is put together by hand:
 * EncodePng gathers filtered rows pass by pass through AppendPass, packs them with Deflate and
 * wraps each part in a chunk with its CRC, which leaves interlacing, filter and depth to the
 * caller. JPEG and WebP go through libjpeg and libwebp, whose output buffers are copied into a
 * vector and then released.
 */
#include "tests/support/picture_files.h"

// jpeglib.h uses size_t and FILE without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <webp/encode.h>
#include <zlib.h>

#include <algorithm>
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
  // The CRC covers the type and data but not the length, so it starts after the four length bytes.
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

// The pixels of one Adam7 pass (or, for a plain file, the one "pass" of
// step 1 from 0, 0) as filtered PNG rows.
struct Pass {
  std::uint32_t x0, y0, dx, dy;
};

// Appends count bits of in, from first_bit on, to out, whose last byte holds
// out_bit bits so far (0: start a new byte).
void AppendBits(const std::uint8_t* in, std::size_t first_bit, std::size_t count, Bytes& out,
                std::size_t& out_bit) {
  // Bits go in from the highest down, as PNG packs them: the 2-bit pixels 10 and 01 make the byte
  // 0x80 and then 0x90. out_bit carries over from call to call, so the caller sets it to 0 for
  // each row.
  for (std::size_t bit = first_bit; bit < first_bit + count; ++bit, out_bit = (out_bit + 1) % 8) {
    if (out_bit == 0) out.push_back(0);
    const int value = (in[bit / 8] >> (7 - bit % 8)) & 1;
    out.back() = static_cast<std::uint8_t>(out.back() | (value << (7 - out_bit)));
  }
}

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  // Ties go to a, then b, then c, as in a PNG decoder; another order would restore wrong bytes.
  // With a = 10, b = 20 and c = 12, p is 18 and the distances are 8, 2 and 6, so b is chosen.
  return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One row with its filter byte: none, or Paeth against prior (the row
// above in the same pass; empty for the first).
void AppendFiltered(const Bytes& row, const Bytes& prior, std::size_t bpp, bool paeth, Bytes& raw) {
  raw.push_back(paeth ? 4 : 0);
  if (!paeth) {
    raw.insert(raw.end(), row.begin(), row.end());
    return;
  }
  // Predictions come from the unfiltered bytes of row and prior, and the difference wraps modulo
  // 256: 5 less a prediction of 10 is stored as 251.
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = prior.empty() ? 0 : prior[i];
    const int c = i >= bpp && !prior.empty() ? prior[i - bpp] : 0;
    raw.push_back(static_cast<std::uint8_t>(row[i] - PaethPredictor(a, b, c)));
  }
}

void AppendPass(const PngParts& parts, const Pass& pass, bool paeth, Bytes& raw) {
  const std::size_t pixel_bits = SamplesPerPixel(parts.color_type) * parts.bit_depth;
  const std::size_t in_row_bytes = PngRowBytes(parts.width, parts.color_type, parts.bit_depth);
  // Without the column check, a picture 4 wide would get filter bytes for the pass that starts at
  // column 4, though it has no pixels there.
  if (pass.x0 >= parts.width || pass.y0 >= parts.height) return;  // an empty pass has no rows
  Bytes row, prior;
  for (std::uint32_t y = pass.y0; y < parts.height; y += pass.dy) {
    const std::uint8_t* in = parts.rows.data() + y * in_row_bytes;
    row.clear();
    std::size_t out_bit = 0;
    if (pass.dx == 1) row.assign(in, in + in_row_bytes);
    for (std::uint32_t x = pass.x0; pass.dx != 1 && x < parts.width; x += pass.dx) {
      if (pixel_bits % 8 == 0) {
        row.insert(row.end(), in + x * pixel_bits / 8, in + (x + 1) * pixel_bits / 8);
      } else {
        AppendBits(in, x * pixel_bits, pixel_bits, row, out_bit);
      }
    }
    // Pixels narrower than a byte are filtered against the byte before, hence the minimum of 1.
    AppendFiltered(row, prior, std::max<std::size_t>(1, pixel_bits / 8), paeth, raw);
    // The unfiltered row becomes the next one's prior; as a local, prior is empty again at the
    // start of each pass.
    std::swap(row, prior);
  }
}

Bytes Deflate(const Bytes& raw) {
  Bytes packed(compressBound(static_cast<uLong>(raw.size())));
  uLongf packed_size = static_cast<uLongf>(packed.size());
  if (compress(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
    throw std::runtime_error("zlib compress failed");
  }
  packed.resize(packed_size);
  return packed;
}

}  // namespace

std::size_t PngRowBytes(std::uint32_t width, std::uint8_t color_type, std::uint8_t bit_depth) {
  return (width * SamplesPerPixel(color_type) * bit_depth + 7) / 8;
}

Bytes Noise(std::size_t count, std::uint32_t seed) {
  Bytes bytes(count);
  for (std::uint8_t& b : bytes) {
    // The seed wraps modulo 2^32, and its top byte is taken because the low bits of such a
    // generator repeat after short cycles.
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  return bytes;
}

PngParts NoisePng(std::uint8_t color_type, std::uint8_t depth, std::uint32_t seed) {
  PngParts parts;
  parts.width = 9;
  parts.height = 7;
  parts.bit_depth = depth;
  parts.color_type = color_type;
  parts.rows = Noise(PngRowBytes(parts.width, color_type, depth) * parts.height, seed);
  // Three bytes for each of the 2^depth indices, so 48 at depth 4.
  if (color_type == 3) parts.palette = Noise(3u << depth, seed + 1);
  return parts;
}

Bytes EncodePng(const PngParts& parts, const PngExtras& extras) {
  static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  Bytes raw;
  if (extras.interlaced) {
    for (const Pass& pass : kAdam7) AppendPass(parts, pass, extras.paeth, raw);
  } else {
    AppendPass(parts, {0, 0, 1, 1}, extras.paeth, raw);
  }

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(parts.width, header);
  PutBigEndian(parts.height, header);
  header.insert(header.end(), {parts.bit_depth, parts.color_type, 0, 0,
                               static_cast<std::uint8_t>(extras.interlaced ? 1 : 0)});
  PutChunk("IHDR", header, png);
  if (extras.gamma != 0) {
    Bytes gamma;
    PutBigEndian(extras.gamma, gamma);
    PutChunk("gAMA", gamma, png);
  }
  // PNG wants the palette before tRNS, and both before the image data.
  if (!parts.palette.empty()) PutChunk("PLTE", parts.palette, png);
  if (!extras.trns.empty()) PutChunk("tRNS", extras.trns, png);
  PutChunk("IDAT", Deflate(raw), png);
  PutChunk("IEND", {}, png);
  return png;
}

Bytes RestatePngSize(Bytes png, std::uint32_t width, std::uint32_t height) {
  // Signature, IHDR length and type, then width and height; the CRC covers
  // the type and the 13 data bytes.
  Bytes size;
  PutBigEndian(width, size);
  PutBigEndian(height, size);
  // The new size must be in place before the CRC is taken. The 17 bytes from 12 on end at 28, so
  // the CRC sits at 29.
  std::copy(size.begin(), size.end(), png.begin() + 16);
  Bytes crc;
  PutBigEndian(static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)), crc);
  std::copy(crc.begin(), crc.end(), png.begin() + 29);
  return png;
}

Bytes EncodeJpeg(int width, int height, int components, const Bytes& pixels,
                 const JpegOptions& options) {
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
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  // The defaults depend on in_color_space and overwrite the quality tables and sampling factors,
  // so the colour space is set before this call and the options are applied after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, TRUE);
  if (options.full_chroma) {
    for (int c = 0; c < info.num_components; ++c) {
      info.comp_info[c].h_samp_factor = 1;
      info.comp_info[c].v_samp_factor = 1;
    }
  }
  if (options.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the row, despite its non-const type; jpeg_write_scanlines advances
    // next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * width * components);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The address and size in out and out_size are final only once compression has finished; the
  // buffer came from malloc and is ours to free.
  Bytes jpeg(out, out + out_size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return jpeg;
}

Bytes EncodeWebp(int width, int height, int channels, const Bytes& pixels, bool lossless) {
  std::uint8_t* out = nullptr;
  const int stride = width * channels;
  std::size_t size = 0;
  if (channels == 4) {
    size = lossless ? WebPEncodeLosslessRGBA(pixels.data(), width, height, stride, &out)
                    : WebPEncodeRGBA(pixels.data(), width, height, stride, 90, &out);
  } else {
    size = lossless ? WebPEncodeLosslessRGB(pixels.data(), width, height, stride, &out)
                    : WebPEncodeRGB(pixels.data(), width, height, stride, 90, &out);
  }
  // libwebp reports failure only as a size of 0, whichever of the four encoders ran.
  if (size == 0) throw std::runtime_error("libwebp could not encode the picture");
  Bytes webp(out, out + size);
  WebPFree(out);
  return webp;
}

}  // namespace texcube::testing
