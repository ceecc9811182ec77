/*
 * Recognises the format of a file in memory and runs the one matching decoder from a small table.
 * Each decoder here reads the size from the file's header, gets a new buffer, decodes the whole
 * picture into it and shows the result to DoNotOptimize before freeing it. PNG and JPEG come out
 * bottom row first, WebP and OpenEXR top row first.
 */
#include "library_alone.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfInputFile.h>
#include <benchmark/benchmark.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "gif_tiff_alone.h"
#include "texture/exr_memory_stream.h"
#include "texture/picture_reader.h"

namespace texcube::bench {
namespace {

void Png(const std::uint8_t* data, std::size_t size) {
  png_image image;
  // The simplified libpng API needs the struct zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, size) == 0) {
    throw std::runtime_error(image.message);
  }
  image.format = PNG_FORMAT_RGB;
  const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[PNG_IMAGE_SIZE(image)]);
  // A negative stride makes libpng store the rows bottom up, while the pointer still names the
  // start of the buffer. libpng releases its own state here on success and on failure, so no
  // png_image_free follows.
  if (png_image_finish_read(&image, nullptr, out.get(), -stride, nullptr) == 0) {
    throw std::runtime_error(image.message);
  }
  benchmark::DoNotOptimize(out.get());
}

void Jpeg(const std::uint8_t* data, std::size_t size) {
  tjhandle handle = tjInitDecompress();
  int width = 0, height = 0, subsampling = 0, colour_space = 0;
  if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colour_space) != 0) {
    tjDestroy(handle);
    throw std::runtime_error("tjDecompressHeader3 failed");
  }
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[std::size_t{3} * width * height]);
  const int failed = tjDecompress2(handle, data, size, out.get(), width, 3 * width, height, TJPF_RGB,
                                   TJFLAG_BOTTOMUP);
  // The handle is destroyed before the result is tested, so the throw can't leak it.
  tjDestroy(handle);
  if (failed != 0) throw std::runtime_error("tjDecompress2 failed");
  benchmark::DoNotOptimize(out.get());
}

void Webp(const std::uint8_t* data, std::size_t size) {
  int width = 0, height = 0;
  // libwebp allocates this buffer itself, so it has to go back through WebPFree and not delete.
  std::uint8_t* out = WebPDecodeRGB(data, size, &width, &height);
  if (out == nullptr) throw std::runtime_error("WebPDecodeRGB failed");
  benchmark::DoNotOptimize(out);
  WebPFree(out);
}

void Exr(const std::uint8_t* data, std::size_t size) {
  exr::MemoryStream stream(data, size, "bench");
  Imf::InputFile input(stream, 0);
  const Imath::Box2i window = input.header().dataWindow();
  // Both corners of the data window are inside it, hence the + 1: 0 to 4095 is 4096 columns. The
  // window need not start at 0.
  const std::size_t width = window.max.x - window.min.x + 1;
  const std::size_t height = window.max.y - window.min.y + 1;
  const std::size_t channels = input.header().channels().findChannel("A") != nullptr ? 4 : 3;
  std::unique_ptr<float[]> out(new float[channels * width * height]);
  Imf::FrameBuffer frame;
  const char* const names[] = {"R", "G", "B", "A"};
  for (std::size_t c = 0; c < channels; ++c) {
    // The channels are interleaved: channel c starts c floats in and steps over a whole pixel, 12
    // bytes for RGB and 16 for RGBA. Slice::Make allows for the window's origin, so its first
    // pixel lands at the start of the buffer.
    frame.insert(names[c], Imf::Slice::Make(Imf::FLOAT, out.get() + c, window, channels * sizeof(float),
                                            channels * sizeof(float) * width));
  }
  input.setFrameBuffer(frame);
  input.readPixels(window.min.y, window.max.y);
  benchmark::DoNotOptimize(out.get());
}

}  // namespace

void DecodeWithLibraryAlone(const std::uint8_t* data, std::size_t size) {
  struct BareCall {
    std::string_view format;  // the format table's name
    void (*decode)(const std::uint8_t* data, std::size_t size);
  };
  static constexpr BareCall kBareCalls[] = {
      {"PNG", Png}, {"JPEG", Jpeg}, {"WebP", Webp},
      {"GIF", GifAlone}, {"TIFF", TiffAlone}, {"OpenEXR", Exr},
  };
  // A null format matches no entry and ends in the throw below, as does a known format without an
  // entry. The names are compared as text, so they must equal those of the format table.
  const PictureFormat* format = SniffPictureFormat(data, size);
  for (const BareCall& call : kBareCalls) {
    if (format != nullptr && format->name == call.format) return call.decode(data, size);
  }
  throw std::runtime_error("not a PNG, JPEG, WebP, GIF, TIFF or OpenEXR file");
}

}  // namespace texcube::bench
