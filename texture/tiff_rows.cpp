#include "texture/tiff_rows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "image/reverse_units.h"
#include "texture/decode_watch.h"

namespace texcube::tiff {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the image's rows go: row 0 (the top) last.
struct Target {
  TextureImage& image;
  std::uint8_t* Row(std::uint32_t y, std::uint32_t x = 0) const {
    const auto width = static_cast<std::size_t>(image.width);
    const auto channels = static_cast<std::size_t>(image.channels);
    return image.texels.data() + (static_cast<std::size_t>(image.height) - 1 - y) * width * channels +
           x * channels;
  }
};

// One strip or tile of each plane (one in all for contiguous samples),
// decoded into its own buffer.
struct Chunk {
  std::vector<Bytes> planes;
  std::size_t row_bytes;  // a row of one buffer
};

// Converts rows [0, rows) of chunk, count pixels wide, to the image at (x, y).
void ConvertChunk(const Chunk& chunk, const SampleLayout& layout, SampleRows& rows, std::uint32_t x,
                  std::uint32_t y, std::uint32_t count, std::uint32_t height, const Target& target) {
  std::vector<const std::uint8_t*> planes(chunk.planes.size());
  for (std::uint32_t r = 0; r < height; ++r) {
    for (std::size_t s = 0; s < planes.size(); ++s) planes[s] = chunk.planes[s].data() + r * chunk.row_bytes;
    if (layout.separate_planes) {
      rows.ConvertPlanes(planes, count, target.Row(y + r, x));
    } else {
      rows.Convert(planes[0], count, target.Row(y + r, x));
    }
  }
}

std::size_t PlaneCount(const SampleLayout& layout) {
  return layout.separate_planes ? static_cast<std::size_t>(layout.samples) : 1;
}

struct Strips {
  std::uint32_t per_strip;
  std::uint32_t count;
};

Strips StripsOf(TIFF* tif, std::uint32_t height) {
  std::uint32_t per_strip = height;
  TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &per_strip);
  per_strip = std::clamp<std::uint32_t>(per_strip, 1, height);
  return {per_strip, (height + per_strip - 1) / per_strip};
}

// A strip at a time rather than a scanline: libtiff decodes a whole Deflate
// strip in one go (with libdeflate where it is built with it) and costs
// about twice as much fed one row at a time. A decode told to stop ends
// between strips: inside one, libtiff cannot be left.
// When the samples are the texels themselves, each strip is decoded
// straight into the image: through a strip buffer, a picture in one Deflate
// strip took half as long again as libtiff's decode alone.
void ReadStripsInPlace(TiffInMemory& in, const Target& target) {
  TIFF* tif = in.tif();
  const auto height = static_cast<std::uint32_t>(target.image.height);
  const Strips strips = StripsOf(tif, height);
  const auto row_bytes = static_cast<std::size_t>(TIFFScanlineSize(tif));
  for (std::uint32_t strip = 0; strip < strips.count; ++strip) {
    const std::uint32_t y = strip * strips.per_strip;
    const std::uint32_t n = std::min(strips.per_strip, height - y);
    std::uint8_t* rows = target.Row(y + n - 1);
    in.Check(TIFFReadEncodedStrip(tif, strip, rows, static_cast<tmsize_t>(n * row_bytes)) >= 0);
    // Decoded top row first where they belong, turned bottom row first
    // in place while they are in the cache.
    ReverseUnits(rows, n, row_bytes);
    RowsDone(y + n, height);
  }
}

void ReadStrips(TiffInMemory& in, const SampleLayout& layout, const Target& target) {
  TIFF* tif = in.tif();
  const auto width = static_cast<std::uint32_t>(target.image.width);
  const auto height = static_cast<std::uint32_t>(target.image.height);
  const Strips strips = StripsOf(tif, height);
  Chunk chunk{std::vector<Bytes>(PlaneCount(layout), Bytes(static_cast<std::size_t>(TIFFStripSize(tif)))),
              static_cast<std::size_t>(TIFFScanlineSize(tif))};
  if (layout.separate_planes) chunk.row_bytes = static_cast<std::size_t>(width) * (layout.bits / 8);
  SampleRows rows(layout);
  for (std::uint32_t strip = 0; strip < strips.count; ++strip) {
    for (std::size_t s = 0; s < chunk.planes.size(); ++s) {
      const auto index = static_cast<std::uint32_t>(s * strips.count + strip);
      in.Check(TIFFReadEncodedStrip(tif, index, chunk.planes[s].data(), -1) >= 0);
    }
    const std::uint32_t y = strip * strips.per_strip;
    const std::uint32_t n = std::min(strips.per_strip, height - y);
    ConvertChunk(chunk, layout, rows, 0, y, width, n, target);
    RowsDone(y + n, height);
  }
}

void ReadTiles(TiffInMemory& in, const SampleLayout& layout, const Target& target) {
  TIFF* tif = in.tif();
  const auto width = static_cast<std::uint32_t>(target.image.width);
  const auto height = static_cast<std::uint32_t>(target.image.height);
  std::uint32_t tile_width = 0;
  std::uint32_t tile_height = 0;
  TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tile_width);
  TIFFGetField(tif, TIFFTAG_TILELENGTH, &tile_height);
  in.Check(tile_width > 0 && tile_height > 0 && TIFFTileSize(tif) > 0);
  Chunk chunk{std::vector<Bytes>(PlaneCount(layout), Bytes(static_cast<std::size_t>(TIFFTileSize(tif)))),
              static_cast<std::size_t>(TIFFTileRowSize(tif))};
  if (layout.separate_planes) chunk.row_bytes = static_cast<std::size_t>(tile_width) * (layout.bits / 8);
  SampleRows rows(layout);
  const std::int64_t tiles = std::int64_t{TIFFNumberOfTiles(tif)} / static_cast<std::int64_t>(chunk.planes.size());
  std::int64_t done = 0;
  for (std::uint32_t y = 0; y < height; y += tile_height) {
    for (std::uint32_t x = 0; x < width; x += tile_width) {
      for (std::size_t s = 0; s < chunk.planes.size(); ++s) {
        const std::uint32_t tile = TIFFComputeTile(tif, x, y, 0, static_cast<std::uint16_t>(s));
        in.Check(TIFFReadEncodedTile(tif, tile, chunk.planes[s].data(), -1) >= 0);
      }
      ConvertChunk(chunk, layout, rows, x, y, std::min(tile_width, width - x), std::min(tile_height, height - y),
                   target);
      RowsDone(++done, tiles);
    }
  }
}

}  // namespace

void ReadRows(TiffInMemory& in, const SampleLayout& layout, TextureImage& image) {
  const Target target{image};
  if (TIFFIsTiled(in.tif()) != 0) return ReadTiles(in, layout, target);
  const auto texel_row = static_cast<tmsize_t>(image.channels) * image.width;
  if (layout.is_texels() && TIFFScanlineSize(in.tif()) == texel_row) return ReadStripsInPlace(in, target);
  ReadStrips(in, layout, target);
}

}  // namespace texcube::tiff
