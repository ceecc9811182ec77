#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/texture_image.h"
#include "texture/input_file.h"
#include "texture/picture_size.h"

namespace texcube {

// One format texcube reads. Either its content says what it is (sniff over
// the first bytes, then decode from memory), or the end of the file's name
// alone chooses it and it is read straight from the file: QVX, whose header
// is two floats that any file may start with. A format chosen by content may
// also read on from the open file (DDS: its blocks straight into their
// levels, no copy of the whole file first).
struct PictureFormat {
  using Sniff = bool (*)(const std::uint8_t* data, std::size_t size);
  using Decode = TextureImage (*)(const std::uint8_t* data, std::size_t size,
                                  const std::string& file);
  using ReadSize = PictureSize (*)(const std::uint8_t* data, std::size_t size,
                                   const std::string& file);
  using ReadFile = TextureImage (*)(const std::string& path);
  using ReadOpen = TextureImage (*)(const std::uint8_t* head, std::size_t head_size, InputFile& file);

  std::string_view name;                     // as users read it: "JPEG", "WebP"
  std::vector<std::string_view> extensions;  // lower case, with the dot

  // Recognised by content, the sniffs tried in the order of their rank:
  // whole signatures, then signatures short enough for other data to start
  // with, then headers without any signature, only plausible.
  enum class SniffRank { kSignature, kShortSignature, kPlausibleHeader };
  Sniff sniff = nullptr;
  SniffRank sniff_rank = SniffRank::kSignature;
  // A file that no sniff recognises goes to this format's decoder when its
  // name ends in one of the extensions, so that its refusal says what is
  // wrong with it rather than that it is no picture.
  bool named_when_unsniffed = false;
  Decode decode = nullptr;
  ReadSize read_size = nullptr;  // the header's size without decoding; nullptr when none
  // Reads a file of this format on from its first kSniffBytes (head, fewer
  // for a shorter file), which its sniff took: as decode would from memory,
  // with the same checks and reasons. nullptr: the file is read whole and
  // decoded. Its sniff must need no more than head, and no sniff ranked
  // before it may take a file of it.
  ReadOpen read_open = nullptr;

  // Chosen by name: a name ending in name_tail, letters in any case.
  std::string_view name_tail;
  ReadFile read_file = nullptr;
};

// The bytes of a file's start that its format is sniffed from when it is
// read from the file.
constexpr std::size_t kSniffBytes = 4096;

// Every format, in the order the usage texts list them. A new format is its
// decoder and one entry here.
const std::vector<PictureFormat>& PictureFormats();

}  // namespace texcube
