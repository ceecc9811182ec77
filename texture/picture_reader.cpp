#include "texture/picture_reader.h"

#include "texture/bmp_decoder.h"
#include "texture/jpeg_decoder.h"
#include "texture/picture_header.h"
#include "texture/png_decoder.h"
#include "texture/texture_error.h"
#include "texture/webp_decoder.h"

namespace texcube {

TextureImage DecodePicture(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (size == 0) throw TextureError(file, "the file is empty");
  if (const auto format = SniffPictureFormat(data, size)) {
    switch (*format) {
      case PictureFormat::Png: return DecodePng(data, size, file);
      case PictureFormat::Jpeg: return DecodeJpeg(data, size, file);
      case PictureFormat::Webp: return DecodeWebp(data, size, file);
    }
  }
  if (LooksLikeBmp(data, size)) return DecodeBmp(data, size, file);
  throw TextureError(file,
                     "is not a picture texcube can read (a BMP, PNG, JPEG or WebP file, or a QVX "
                     "texture named *.qvx)");
}

}  // namespace texcube
