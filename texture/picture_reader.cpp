#include "texture/picture_reader.h"

#include "texture/format_names.h"
#include "texture/texture_error.h"

namespace texcube {

const PictureFormat* SniffPictureFormat(const std::uint8_t* data, std::size_t size) {
  for (const bool last : {false, true}) {
    for (const PictureFormat& format : PictureFormats()) {
      if (format.sniff != nullptr && format.sniffed_last == last && format.sniff(data, size)) {
        return &format;
      }
    }
  }
  return nullptr;
}

TextureImage DecodePicture(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (size == 0) throw TextureError(file, "the file is empty");
  if (const PictureFormat* format = SniffPictureFormat(data, size)) {
    return format->decode(data, size, file);
  }
  throw TextureError(file, NotAPictureReason());
}

}  // namespace texcube
