#pragma once

#include <cstddef>
#include <cstdint>

namespace texcube::tga {

// TGA's run-length packets: a byte whose top bit says a run (one pixel,
// repeated) or raw pixels, and whose low seven bits are the count less one.
// A packet may go on past the end of a row into the next, so the reader
// keeps its place between rows.
class RleReader {
 public:
  RleReader(const std::uint8_t* data, std::size_t size, std::size_t pixel_bytes)
      : data_(data), size_(size), pixel_bytes_(pixel_bytes) {}

  // Fills count pixels at out; false when the data ends first.
  bool Read(std::uint8_t* out, std::size_t count);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pixel_bytes_;
  std::size_t at_ = 0;
  std::size_t left_ = 0;  // pixels of the current packet not yet given out
  bool run_ = false;
};

// The fewest bytes of packets that can hold pixels of pixel_bytes each: a
// run packet's two or five bytes stand for at most 128 pixels.
std::uint64_t LeastRleBytes(std::uint64_t pixels, std::size_t pixel_bytes);

}  // namespace texcube::tga
