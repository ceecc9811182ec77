/*
 * Finds the table entry that recognises a picture's bytes and calls its decoder. ReadPictureFile
 * sniffs the file's first bytes; a format with read_open goes on from the open file, otherwise the
 * file is read whole and DecodePicture sniffs it again. Either way Named puts the format's name on
 * the result.
 */
#include "texture/picture_reader.h"

#include <algorithm>

#include "files/name_suffix.h"
#include "texture/format_names.h"
#include "texture/input_file.h"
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

TextureImage Named(TextureImage image, const PictureFormat& format) {
  image.format = std::string(format.name);
  for (TextureImage& face : image.cube_faces) face.format = image.format;
  return image;
}

const PictureFormat* SniffPictureFormat(const std::uint8_t* data, std::size_t size) {
  using Rank = PictureFormat::SniffRank;
  // Rank outside, table inside: BMP stands first in the table, yet is tried only after the
  // kSignature formats have declined.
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
  const PictureFormat* format = SniffPictureFormat(data, size);
  if (format == nullptr) format = NamedWhenUnsniffed(file);
  // decode is set for either way of choosing: entries with a sniff come from ByContent, which
  // fills it, and so does TGA, the one named when unsniffed.
  if (format != nullptr) return Named(format->decode(data, size, file), *format);
  throw TextureError(file, NotAPictureReason());
}

TextureImage ReadPictureFile(const std::string& path, std::uint64_t max_bytes) {
  InputFile file(path);
  CheckFileSize(file, max_bytes);
  std::uint8_t head[kSniffBytes];
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), kSniffBytes));
  const std::size_t got = file.Read(head, wanted);
  // An empty file skips the sniffs here and is left to DecodePicture to refuse.
  const PictureFormat* format = got == 0 ? nullptr : SniffPictureFormat(head, got);
  if (format != nullptr && format->read_open != nullptr) {
    return Named(format->read_open(head, got, file), *format);
  }
  // The head has already been read from the file, so it is passed along to start the whole.
  const FileBytes bytes = ReadRestOfFile(file, head, got);
  return DecodePicture(bytes.data.get(), bytes.size, path);
}

}  // namespace texcube
