/*
 * Serves the library's reads by copying from a buffer the stream does not own, at an offset that
 * seekg sets unchecked and read tests.
 */
#include "texture/exr_memory_stream.h"

#include <OpenEXR/Iex.h>

#include <cstring>

namespace texcube::exr {

MemoryStream::MemoryStream(const std::uint8_t* data, std::size_t size, const std::string& file)
    : Imf::IStream(file.c_str()), data_(data), size_(size) {}

bool MemoryStream::read(char c[], int n) {
  // at_ is compared first because size_ - at_ would wrap around past the end.
  if (n < 0 || at_ > size_ || static_cast<std::uint64_t>(n) > size_ - at_) {
    throw Iex::InputExc("the file ends before the data it points to");
  }
  std::memcpy(c, data_ + at_, static_cast<std::size_t>(n));
  at_ += static_cast<std::uint64_t>(n);
  return at_ < size_;
}

}  // namespace texcube::exr
