#include "texture/picture_reader.h"

#include "files/name_suffix.h"
#include "texture/format_names.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

const PictureFormat* NamedWhenUnsniffed(const std::string& file) {
  for (const PictureFormat& format : PictureFormats()) {
    if (!format.named_when_unsniffed) continue;
    for (const std::string_view extension : format.extensions) {
      if (EndsWithIgnoringCase(file, extension)) return &format;
    }
  }
  return nullptr;
}

}  // namespace

const PictureFormat* SniffPictureFormat(const std::uint8_t* data, std::size_t size) {
  using Rank = PictureFormat::SniffRank;
  for (const Rank rank : {Rank::kSignature, Rank::kShortSignature, Rank::kPlausibleHeader}) {
    for (const PictureFormat& format : PictureFormats()) {
      if (format.sniff != nullptr && format.sniff_rank == rank && format.sniff(data, size)) {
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
  if (const PictureFormat* format = NamedWhenUnsniffed(file)) return format->decode(data, size, file);
  throw TextureError(file, NotAPictureReason());
}

}  // namespace texcube
