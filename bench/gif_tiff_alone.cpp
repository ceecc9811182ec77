/*
 * Decodes one GIF or TIFF held in memory through giflib or libtiff and writes its pixels into an
 * RGB buffer allocated for that one call. The GIF path pulls bytes through a read callback over a
 * cursor, skips ahead to the first image record, then turns each row of indices into colours. The
 * TIFF path appends decoded strips one after another. Both end by passing the buffer to
 * DoNotOptimize, so the compiler can't drop the decoding as unused, and both report failure by
 * throwing.
 */
#include "gif_tiff_alone.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "texture/tiff_memory.h"

namespace texcube::bench {
namespace {

struct Memory {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
};

// giflib's read callback. The count is cut to what is left, so a file that ends early gives a
// short read and then 0: with 10 bytes left and 16 asked for, it copies 10 and at becomes size.
int GifRead(GifFileType* gif, GifByteType* out, int count) {
  auto* in = static_cast<Memory*>(gif->UserData);
  const std::size_t n = std::min(in->size - in->at, static_cast<std::size_t>(count));
  std::memcpy(out, in->data + in->at, n);
  in->at += n;
  return static_cast<int>(n);
}


}  // namespace

// The first frame's rows, as giflib hands them out, each through the colour
// table into the buffer.
void GifAlone(const std::uint8_t* data, std::size_t size) {
  Memory in{data, size, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&in, GifRead, &error);
  if (gif == nullptr) throw std::runtime_error("DGifOpen failed");
  GifRecordType type = UNDEFINED_RECORD_TYPE;
  // Each extension's sub-blocks must be read to the end before giflib can find the next record. A
  // failed read also leaves the loop, and the type check below then throws.
  while (DGifGetRecordType(gif, &type) == GIF_OK && type == EXTENSION_RECORD_TYPE) {
    int code = 0;
    GifByteType* block = nullptr;
    DGifGetExtension(gif, &code, &block);
    while (block != nullptr) DGifGetExtensionNext(gif, &block);
  }
  if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK || gif->Image.Interlace) {
    // The giflib handle has no owner that frees it, so each way out closes it by hand.
    DGifCloseFile(gif, &error);
    throw std::runtime_error("no plain first frame");
  }
  // A frame's own colour table takes precedence over the global one.
  const ColorMapObject* map = gif->Image.ColorMap != nullptr ? gif->Image.ColorMap : gif->SColorMap;
  const int width = gif->Image.Width;
  const auto height = static_cast<std::size_t>(gif->Image.Height);
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[3 * static_cast<std::size_t>(width) * height]);
  std::unique_ptr<GifPixelType[]> line(new GifPixelType[static_cast<std::size_t>(width)]);
  for (std::size_t y = 0; y < height; ++y) {
    if (DGifGetLine(gif, line.get(), width) != GIF_OK) {
      DGifCloseFile(gif, &error);
      throw std::runtime_error("DGifGetLine failed");
    }
    std::uint8_t* row = out.get() + (height - 1 - y) * 3 * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      const GifColorType& c = map->Colors[line[x]];
      row[3 * x] = c.Red;
      row[3 * x + 1] = c.Green;
      row[3 * x + 2] = c.Blue;
    }
  }
  benchmark::DoNotOptimize(out.get());
  DGifCloseFile(gif, &error);
}

// Opened over the bytes as texcube opens them: the open is not what is timed.
void TiffAlone(const std::uint8_t* data, std::size_t size) {
  const TiffInMemory tiff(data, size, "bench");
  TIFF* tif = tiff.tif();
  std::uint32_t width = 0, height = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  const std::size_t bytes = std::size_t{3} * width * height;
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[bytes]);
  const tmsize_t strip_bytes = TIFFStripSize(tif);
  std::size_t at = 0;
  for (std::uint32_t strip = 0; strip < TIFFNumberOfStrips(tif); ++strip) {
    // The room offered is capped at the bytes left in the buffer, which matters for a short last
    // strip. At 4096 pixels wide and 8 rows a strip, each full strip moves at on by 98304 bytes.
    const tmsize_t got = TIFFReadEncodedStrip(tif, strip, out.get() + at,
                                              std::min<tmsize_t>(strip_bytes, static_cast<tmsize_t>(bytes - at)));
    if (got < 0) throw std::runtime_error("TIFFReadEncodedStrip failed");
    at += static_cast<std::size_t>(got);
  }
  benchmark::DoNotOptimize(out.get());
}

}  // namespace texcube::bench
