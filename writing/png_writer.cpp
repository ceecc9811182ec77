#include "writing/png_writer.h"

#include <png.h>

#include <cstring>

namespace texcube {

void WritePng(const TextureImage& image, AtomicOutputFile& output) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // A negative stride: the image holds the bottom row first.
  const auto stride = -static_cast<png_int_32>(3 * image.width);
  // libpng opens the temporary file by its name and truncates it; the file
  // stays the one the output object renames, and libpng removes it itself
  // when it fails.
  const int written = png_image_write_to_file(&png, output.temporary_path().c_str(), 0,
                                              image.rgb.data(), stride, nullptr);
  const std::string reason = png.message;
  png_image_free(&png);
  if (written == 0) output.Fail("cannot be written as a PNG (libpng: " + reason + ")");
}

}  // namespace texcube
