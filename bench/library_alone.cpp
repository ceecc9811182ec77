#include "library_alone.h"

#include "gif_tiff_alone.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "texture/picture_reader.h"

namespace texcube::bench {
namespace {

void Png(const std::uint8_t* data, std::size_t size) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, size) == 0) {
    throw std::runtime_error(image.message);
  }
  image.format = PNG_FORMAT_RGB;
  const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[PNG_IMAGE_SIZE(image)]);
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
  tjDestroy(handle);
  if (failed != 0) throw std::runtime_error("tjDecompress2 failed");
  benchmark::DoNotOptimize(out.get());
}

void Webp(const std::uint8_t* data, std::size_t size) {
  int width = 0, height = 0;
  std::uint8_t* out = WebPDecodeRGB(data, size, &width, &height);
  if (out == nullptr) throw std::runtime_error("WebPDecodeRGB failed");
  benchmark::DoNotOptimize(out);
  WebPFree(out);
}

}  // namespace

void DecodeWithLibraryAlone(const std::uint8_t* data, std::size_t size) {
  struct BareCall {
    std::string_view format;  // the format table's name
    void (*decode)(const std::uint8_t* data, std::size_t size);
  };
  static constexpr BareCall kBareCalls[] = {
      {"PNG", Png}, {"JPEG", Jpeg}, {"WebP", Webp},
      {"GIF", GifAlone}, {"TIFF", TiffAlone},
  };
  const PictureFormat* format = SniffPictureFormat(data, size);
  for (const BareCall& call : kBareCalls) {
    if (format != nullptr && format->name == call.format) return call.decode(data, size);
  }
  throw std::runtime_error("not a PNG, JPEG, WebP, GIF or TIFF file");
}

}  // namespace texcube::bench
