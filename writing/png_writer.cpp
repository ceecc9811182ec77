#include "writing/png_writer.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "writing/write_error.h"

// libpng encodes into memory (png_image_write_to_memory) and the output
// writes the bytes, rather than libpng writing to a file or a FILE*:
// - one path for a file and a stream alike, with no name to open;
// - a failed write is the output's own error with its errno ("No space left
//   on device"), where libpng's stdio writer only says "Write Error";
// - no setjmp/longjmp through C++ frames, as write callbacks would need to
//   stop libpng when the output throws.
// The cost is the compressed picture held in memory once. The buffer has
// libpng's upper bound (PNG_IMAGE_PNG_SIZE_MAX) and is left uninitialised,
// so only the pages the PNG fills are touched.

namespace texcube {

void WritePng(const TextureImage& image, Output& output) {
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.texels.size() != image.texel_bytes()) {
    throw WriteError(output.name(), "no picture to write");
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // PNG_FORMAT_RGBA is straight alpha, as the texture image holds it.
  png.format = image.has_alpha() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A negative stride: the image holds the bottom row first.
  const auto stride = -static_cast<png_int_32>(image.channels * image.width);
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  const std::unique_ptr<std::uint8_t[]> encoded(new std::uint8_t[size]);
  const int written = png_image_write_to_memory(&png, encoded.get(), &size, 0, image.texels.data(),
                                                stride, nullptr);
  const std::string reason = png.message;
  png_image_free(&png);
  if (written == 0) {
    throw WriteError(output.name(), "cannot be written as a PNG (libpng: " + reason + ")");
  }
  output.Write(encoded.get(), size);
}

}  // namespace texcube
