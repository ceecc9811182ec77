/*
 * Loads a QVX file front to back: the header is read and validated first, and the size it yields
 * decides how many pixel bytes are asked for.
 */
#include "texture/qvx_reader.h"

#include "texture/input_file.h"
#include "texture/qvx_format.h"
#include "texture/texture_error.h"

namespace texcube {

TextureImage ReadQvxFile(const std::string& path) {
  InputFile file(path);
  QvxHeader header{};
  const std::size_t got = file.Read(header.data(), header.size());
  if (got < header.size()) {
    throw TextureError(path, got == 0 ? std::string("the file is empty")
                                      : "the file is " + std::to_string(got) +
                                            " bytes, too short for a QVX texture (its header "
                                            "alone is 8 bytes)");
  }
  const QvxSize size = QvxImageSize(header, path);
  TextureImage image;
  image.width = size.width;
  image.height = size.height;
  // The leading size_t keeps the product out of int arithmetic, and resize zeroes the bytes that a
  // short read leaves untouched.
  image.texels.resize(std::size_t{3} * size.width * size.height);
  file.Read(image.texels.data(), image.texels.size());
  return image;
}

}  // namespace texcube
