/*
 * Encodes test pictures with giflib and libtiff, turning a failed encoding step into an exception
 * through Check. GIF data goes straight into a vector by way of a write callback, while a TIFF is
 * written to a temporary file and read back. In both formats the order of calls matters: headers
 * and tags come before the pixels they describe, and the closing call must succeed or finish
 * before the bytes are used.
 */
#include "tests/support/gif_tiff_files.h"

#include <gif_lib.h>
#include <tiffio.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube::testing {
namespace {

// giflib's write callback; UserData is the vector handed to EGifOpen. Returning less than count
// would be taken as a failed write.
int Append(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

// Three bytes a colour, so 12 bytes make 4 colours. giflib accepts only a power of two and returns
// null for other counts. The caller frees the result.
ColorMapObject* Table(const std::vector<std::uint8_t>& colours) {
  if (colours.empty()) return nullptr;
  return GifMakeMapObject(static_cast<int>(colours.size() / 3),
                          reinterpret_cast<const GifColorType*>(colours.data()));
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot encode the test picture: ") + what);
}

void PutFrame(GifFileType* gif, const GifFrame& frame) {
  // A graphics control block applies to the image after it, so it goes out before the descriptor.
  // A negative index means no transparency and no block.
  if (frame.transparent >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, frame.transparent};
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK, "GCE");
  }
  ColorMapObject* local = Table(frame.colours);
  Check(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local) == GIF_OK,
        "image descriptor");
  // giflib has made its own copy of the table by now.
  GifFreeMapObject(local);
  std::vector<int> order;
  static constexpr int kStart[4] = {0, 4, 2, 1};
  static constexpr int kStep[4] = {8, 8, 4, 2};
  // giflib writes lines in the order it gets them, so the interlacing is done here. For a height
  // of 10 the passes give rows 0 8, then 4, then 2 6, then 1 3 5 7 9.
  for (int pass = 0; pass < (frame.interlaced ? 4 : 1); ++pass) {
    for (int y = frame.interlaced ? kStart[pass] : 0; y < frame.height; y += frame.interlaced ? kStep[pass] : 1) {
      order.push_back(y);
    }
  }
  for (const int y : order) {
    // The indices are stored top row first even when interlaced. The line is copied because
    // EGifPutLine wants a buffer it may modify.
    std::vector<GifPixelType> line(frame.indices.begin() + y * frame.width,
                                   frame.indices.begin() + (y + 1) * frame.width);
    Check(EGifPutLine(gif, line.data(), frame.width) == GIF_OK, "line");
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const GifParts& parts) {
  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, Append, &error);
  Check(gif != nullptr, "open");
  // Has to come before the screen descriptor, as the version is part of the signature written with
  // it.
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = Table(parts.colours);
  Check(EGifPutScreenDesc(gif, parts.width, parts.height, 8, parts.background, global) == GIF_OK, "screen");
  GifFreeMapObject(global);
  for (const GifFrame& frame : parts.frames) PutFrame(gif, frame);
  // Closing writes the trailer; until then the file in out is incomplete.
  Check(EGifCloseFile(gif, &error) == GIF_OK, "close");
  return out;
}

namespace {

// Writes one page and ends its directory, so that a second call starts a new page. The samples are
// interleaved by pixel even when the file is to hold separate planes.
void WritePage(TIFF* tif, const TiffParts& p, const std::vector<std::uint8_t>& samples) {
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, p.width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, p.height);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, p.bits);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, p.samples_per_pixel);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, p.photometric);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, p.compression);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, p.separate_planes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
  if (p.extra_sample != 0) {
    std::uint16_t kind = p.extra_sample;
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &kind);
  }
  if (!p.colour_map.empty()) {
    const std::size_t n = p.colour_map.size() / 3;
    // TIFF wants all reds, then all greens, then all blues: 768 entries give n = 256, with green
    // at 256 and blue at 512.
    TIFFSetField(tif, TIFFTAG_COLORMAP, p.colour_map.data(), p.colour_map.data() + n, p.colour_map.data() + 2 * n);
  }
  if (p.compression == COMPRESSION_JPEG) {
    // The JPEG tags exist only once the compression is set, because the codec registers them.
    TIFFSetField(tif, TIFFTAG_JPEGQUALITY, 90);
    // The samples given are RGB; libjpeg makes them YCbCr.
    TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
  const std::size_t planes = p.separate_planes ? p.samples_per_pixel : 1;
  const std::size_t sample_bytes = p.bits / 8;
  const std::size_t pixel_bytes = sample_bytes * p.samples_per_pixel;
  // One plane's rows, top first: the samples themselves, or sample s alone.
  const auto plane = [&](std::size_t s) {
    if (!p.separate_planes) return samples;
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k < p.width * p.height; ++k) {
      // With 16-bit RGB, sample 1 of pixel 2 starts at byte 2 * 6 + 1 * 2 = 14.
      const auto at = samples.begin() + static_cast<std::ptrdiff_t>(k * pixel_bytes + s * sample_bytes);
      out.insert(out.end(), at, at + static_cast<std::ptrdiff_t>(sample_bytes));
    }
    return out;
  };
  if (p.tile_side != 0) {
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, p.tile_side);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, p.tile_side);
    // With separate planes libtiff counts one plane only, which matches the rows that plane
    // returns.
    const std::size_t row = static_cast<std::size_t>(TIFFScanlineSize(tif));
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(TIFFTileSize(tif)));
    const std::size_t tile_row = static_cast<std::size_t>(TIFFTileRowSize(tif));
    const std::size_t unit = row / p.width;  // bytes a pixel in one plane (8 bits and up)
    for (std::size_t s = 0; s < planes; ++s) {
      const std::vector<std::uint8_t> rows = plane(s);
      for (std::uint32_t y = 0; y < p.height; y += p.tile_side) {
        for (std::uint32_t x = 0; x < p.width; x += p.tile_side) {
          // The buffer is reused and edge tiles fill only part of it; without this, pixels of the
          // previous tile would end up in the padding.
          std::fill(tile.begin(), tile.end(), 0);
          for (std::uint32_t r = 0; r < p.tile_side && y + r < p.height; ++r) {
            // Stops at the picture's right edge: for width 20 and tiles of 16, the second tile
            // takes 4 pixels a row.
            const std::size_t n = std::min<std::size_t>(p.tile_side, p.width - x) * unit;
            std::memcpy(&tile[r * tile_row], &rows[(y + r) * row + x * unit], n);
          }
          Check(TIFFWriteTile(tif, tile.data(), x, y, 0, static_cast<std::uint16_t>(s)) >= 0, "tile");
        }
      }
    }
  } else {
    // The strip layout must be fixed before the first row is written; 0 leaves the choice to
    // libtiff.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, p.rows_per_strip != 0 ? p.rows_per_strip : TIFFDefaultStripSize(tif, 0));
    const std::size_t row = static_cast<std::size_t>(TIFFScanlineSize(tif));
    // Each plane is written whole, top to bottom, since compressed strips must be filled in row
    // order.
    for (std::size_t s = 0; s < planes; ++s) {
      std::vector<std::uint8_t> rows = plane(s);
      for (std::uint32_t y = 0; y < p.height; ++y) {
        Check(TIFFWriteScanline(tif, &rows[y * row], y, static_cast<std::uint16_t>(s)) == 1, "scanline");
      }
    }
  }
  Check(TIFFWriteDirectory(tif) == 1, "directory");
}

}  // namespace

std::vector<std::uint8_t> EncodeTiff(const TiffParts& parts) {
  const TempDir dir;
  const std::string path = dir.File("picture.tif");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  Check(tif != nullptr, "open");
  WritePage(tif, parts, parts.samples);
  if (parts.second_page) {
    // Every byte is inverted (0x10 becomes 0xEF), so the second page can't be mistaken for the
    // first.
    std::vector<std::uint8_t> other(parts.samples.size());
    for (std::size_t k = 0; k < other.size(); ++k) other[k] = static_cast<std::uint8_t>(~parts.samples[k]);
    WritePage(tif, parts, other);
  }
  // Flushes the file and closes it, so it has to precede the read.
  TIFFClose(tif);
  return ReadBytes(path);
}

}  // namespace texcube::testing
