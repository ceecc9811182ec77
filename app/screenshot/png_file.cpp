#include "app/screenshot/png_file.h"

#include <png.h>

#include <cstddef>
#include <cstring>

#include "converter/atomic_output_file.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

png_image RgbImage(int width, int height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return image;
}

}  // namespace

void WritePngFile(const std::string& path, const std::vector<std::uint8_t>& rgb, int width,
                  int height) {
  if (width <= 0 || height <= 0 || rgb.size() != 3 * static_cast<std::size_t>(width) * height) {
    throw TextureError(path, "no picture to write");
  }
  png_image image = RgbImage(width, height);
  // A negative stride tells libpng the rows run bottom first.
  const png_int_32 stride = -3 * width;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr)) {
    throw TextureError(path, std::string("cannot be encoded: ") + image.message);
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), stride, nullptr)) {
    throw TextureError(path, std::string("cannot be encoded: ") + image.message);
  }
  AtomicOutputFile file(path);
  file.Write(bytes.data(), size);
  file.Commit();
}

}  // namespace texcube
