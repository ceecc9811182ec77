#include "texture/picture_reader.h"

#include "texture/bmp_decoder.h"
#include "texture/image_limits.h"
#include "texture/picture_header.h"
#include "texture/picture_to_texture.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

TextureImage DecodeWithToolkit(PictureFormat format, const std::uint8_t* data, std::size_t size,
                               const std::string& file, const PictureDecoder& decoder) {
  const PictureSize stated = ReadPictureSize(format, data, size, file);
  CheckTextureSize(stated.width, stated.height, file);
  TextureImage image;
  bool decoded = false;
  decoder.Decode(format, data, size, file, [&](const PictureView& picture) {
    // The limits were checked on the header's size; a decoder that came out
    // with another one read something else.
    if (picture.width != stated.width || picture.height != stated.height) {
      throw TextureError(file, "the picture decoded to " + SizeText(picture.width, picture.height) +
                                   " pixels, not the " + SizeText(stated.width, stated.height) +
                                   " its header states");
    }
    image = PictureToTexture(picture, file);
    decoded = true;
  });
  if (!decoded) throw TextureError(file, "the picture decoder gave no image");
  return image;
}

}  // namespace

TextureImage DecodePicture(const std::uint8_t* data, std::size_t size, const std::string& file,
                           const PictureDecoder& decoder) {
  if (size == 0) throw TextureError(file, "the file is empty");
  if (const auto format = SniffPictureFormat(data, size)) {
    return DecodeWithToolkit(*format, data, size, file, decoder);
  }
  if (LooksLikeBmp(data, size)) return DecodeBmp(data, size, file);
  throw TextureError(file,
                     "is not a picture texcube can read (a BMP, PNG or JPEG file, or a QVX texture "
                     "named *.qvx)");
}

}  // namespace texcube
