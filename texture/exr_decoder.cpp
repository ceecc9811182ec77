#include "texture/exr_decoder.h"

// What we rely on in OpenEXR 3.1, to re-check on an upgrade:
// - InputFile opens the first part of a multi-part file, and reads a tiled
//   file's level 0 through the scanline interface.
// - A numThreads of 0 decodes in the calling thread; the global pool the
//   tasks then pass through is made without threads.
// - Slices of FLOAT take half and uint channels converted; a uint becomes
//   the float of its value.
// - Every failure, a short or broken file included, is an exception
//   derived from std::exception whose what() is the reason in words.
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfInputFile.h>
#include <OpenEXR/ImfTileDescription.h>

#include <algorithm>
#include <new>
#include <vector>

#include "texture/decode_watch.h"
#include "texture/exr_header_check.h"
#include "texture/exr_layer.h"
#include "texture/exr_memory_stream.h"
#include "texture/hdr_picture.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

constexpr int kNoThreads = 0;

// The rows the library decodes at once: a chunk of the file's compression,
// or a row of tiles. Bands are whole chunks, so that none is decoded twice.
int ChunkRows(const Imf::Header& header) {
  if (header.hasTileDescription()) return std::max(1, static_cast<int>(header.tileDescription().ySize));
  return exr::LinesInChunk(header.compression());
}

// One band of rows as the library writes them, top row first, and how the
// texture image takes them, bottom row first.
class Band {
 public:
  Band(const Imath::Box2i& window, const exr::PlainLayer& layer, int rows)
      : window_(window),
        width_(window.max.x - window.min.x + 1),
        layer_(layer),
        stride_(layer.names.size()),
        values_(static_cast<std::size_t>(width_) * stride_ * static_cast<std::size_t>(rows)),
        grey_row_(layer.grey ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(layer.channels()) : 0) {}

  // Points the library's frame buffer at the band for rows from y (in the
  // data window's coordinates) on.
  void Aim(Imf::InputFile& input, int y, int rows) {
    Imf::FrameBuffer frame;
    const std::size_t x_stride = stride_ * sizeof(float);
    for (std::size_t c = 0; c < stride_; ++c) {
      frame.insert(layer_.names[c], Imf::Slice::Make(Imf::FLOAT, values_.data() + c, Imath::V2i(window_.min.x, y),
                                                     width_, rows, x_stride, x_stride * width_));
    }
    input.setFrameBuffer(frame);
  }

  // Appends the rows of the band read from y on to picture, the band's
  // last row (the lowest) first.
  void AppendTo(HdrPicture& picture, int rows) {
    const auto width = static_cast<std::size_t>(width_);
    const auto channels = static_cast<std::size_t>(layer_.channels());
    for (int r = rows - 1; r >= 0; --r) {
      const float* src = values_.data() + static_cast<std::size_t>(r) * width * stride_;
      if (!layer_.grey) {
        picture.AppendRows(src, 1);
        continue;
      }
      float* dst = grey_row_.data();
      for (std::size_t x = 0; x < width; ++x, src += stride_, dst += channels) {
        dst[0] = dst[1] = dst[2] = src[0];
        if (layer_.alpha) dst[3] = src[1];
      }
      picture.AppendRows(grey_row_.data(), 1);
    }
  }

 private:
  Imath::Box2i window_;
  std::int64_t width_;
  const exr::PlainLayer& layer_;
  std::size_t stride_;  // floats a pixel in the band: the channels read
  std::vector<float> values_;
  std::vector<float> grey_row_;  // a row of Y (and A) as the image holds it
};

TextureImage Decode(const std::uint8_t* data, std::size_t size, const std::string& file) {
  exr::CheckHeaderAllocations(data, size, file);
  exr::MemoryStream stream(data, size, file);
  Imf::InputFile input(stream, kNoThreads);
  const Imath::Box2i window = input.header().dataWindow();
  const std::int64_t width = std::int64_t{window.max.x} - window.min.x + 1;
  const std::int64_t height = std::int64_t{window.max.y} - window.min.y + 1;
  CheckTextureSize(width, height, file);
  const exr::PlainLayer layer = exr::ChoosePlainLayer(input.header().channels(), file);
  HdrPicture picture(width, height, layer.channels(), file);

  // At least 16 rows a band; never more than the picture has, whatever a
  // header says of its tiles.
  const int chunk = ChunkRows(input.header());
  const int band_rows = static_cast<int>(std::min<std::int64_t>(chunk * std::max(1, 16 / chunk), height));
  Band band(window, layer, band_rows);
  // From the bottom band up, as the image holds the rows; the bands start
  // where the file's chunks do, at the top.
  const std::int64_t bands = (height + band_rows - 1) / band_rows;
  for (std::int64_t k = bands - 1; k >= 0; --k) {
    const int y = window.min.y + static_cast<int>(k * band_rows);
    const int rows = static_cast<int>(std::min<std::int64_t>(band_rows, window.max.y - y + 1));
    band.Aim(input, y, rows);
    input.readPixels(y, y + rows - 1);
    band.AppendTo(picture, rows);
    RowsDone(bands - k, bands);
  }
  return picture.Finish(layer.pixel_format);
}

// The library's reason without the sentence that names the file (the
// TextureError names it): 'Cannot read image file "NAME". REASON'.
std::string LibraryReason(const std::string& what, const std::string& file) {
  const std::string named = "\"" + file + "\". ";
  const std::size_t at = what.find(named);
  return at == std::string::npos ? what : what.substr(at + named.size());
}

// The library's exceptions as the file's failure; ours, a stop and a
// failed allocation as they are.
template <typename Work>
auto Translated(const std::string& file, const Work& work) {
  try {
    return work();
  } catch (const TextureError&) {
    throw;
  } catch (const DecodeStopped&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    throw TextureError(file, "the OpenEXR picture is broken (OpenEXR: " + LibraryReason(error.what(), file) + ")");
  }
}

}  // namespace

bool LooksLikeExr(const std::uint8_t* data, std::size_t size) {
  return size >= 4 && data[0] == 0x76 && data[1] == 0x2f && data[2] == 0x31 && data[3] == 0x01;
}

PictureSize ReadExrSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  return Translated(file, [&] {
    exr::CheckHeaderAllocations(data, size, file);
    exr::MemoryStream stream(data, size, file);
    const Imf::InputFile input(stream, kNoThreads);
    const Imath::Box2i window = input.header().dataWindow();
    return PictureSize{std::int64_t{window.max.x} - window.min.x + 1,
                       std::int64_t{window.max.y} - window.min.y + 1};
  });
}

TextureImage DecodeExr(const std::uint8_t* data, std::size_t size, const std::string& file) {
  return Translated(file, [&] { return Decode(data, size, file); });
}

}  // namespace texcube
