#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "texture/bmp_bytes.h"

namespace texcube::exr {

// One attribute of an OpenEXR header: its name, its type and the bytes of
// its value as OpenEXR 3.1 reads them.
struct Attribute {
  std::string_view name;
  std::string_view type;
  const std::uint8_t* value = nullptr;
  std::size_t bytes = 0;
};

// The attributes of a file's headers, walked the way OpenEXR 3.1 reads them,
// which is not always by the size each states: a value of a fixed-size type
// (box2i, compression, int...) takes its type's bytes whatever its size
// says, a channel list runs to its closing 0 byte, a preview image takes its
// pixels; strings, string vectors, float vectors and unknown types take the
// size they state. The library allocates those by the size read, before it
// reads them: a size the rest of the file cannot hold is refused here.
class Attributes {
 public:
  Attributes(const std::uint8_t* data, std::size_t size, std::size_t at, const std::string& file)
      : data_(data), size_(size), at_(at), file_(file) {}

  // The next attribute of the header; false at its end (a 0 byte) or where
  // the bytes do not read as one, for the library to refuse. Throws
  // TextureError naming the file for an allocation the file cannot fill.
  bool Next(Attribute& a);
  // Past a header's closing 0 byte; false when there is none.
  bool EndHeader();
  // A header ends in a 0 byte, and so does the list of a multi-part file's.
  bool AtZeroByte() const { return at_ < size_ && data_[at_] == 0; }

 private:
  bool Name(std::string_view& name);
  std::size_t Left() const { return size_ - at_; }
  // The bytes the library reads for a's value at `at_`, SIZE_MAX when they
  // do not read (the file ends first).
  std::size_t ValueBytes(const Attribute& a, std::uint32_t stated) const;
  std::size_t ChannelListBytes() const;
  std::size_t StringVectorBytes(const Attribute& a, std::uint32_t stated) const;
  [[noreturn]] void TooLarge(const Attribute& a, std::uint64_t bytes) const;

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_;
  const std::string& file_;
};

using bmp::ReadU32;  // OpenEXR's fields are little-endian too

}  // namespace texcube::exr
