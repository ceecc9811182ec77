/*
 * Unpacks run-length packets into pixels, keeping the unfinished packet's state between calls.
 */
#include "texture/tga_rle.h"

#include <algorithm>
#include <cstring>

namespace texcube::tga {

bool RleReader::Read(std::uint8_t* out, std::size_t count) {
  while (count > 0) {
    if (left_ == 0) {
      if (at_ >= size_) return false;
      run_ = (data_[at_] & 0x80) != 0;
      left_ = (data_[at_] & 0x7Fu) + 1u;
      ++at_;
      // A run's one pixel must be there before it is repeated.
      if (run_ && size_ - at_ < pixel_bytes_) return false;
    }
    const std::size_t n = std::min(left_, count);
    if (run_) {
      for (std::size_t k = 0; k < n; ++k) std::memcpy(out + k * pixel_bytes_, data_ + at_, pixel_bytes_);
      // The repeated pixel is passed over only when its run ends; until then later calls read it
      // again.
      if (n == left_) at_ += pixel_bytes_;
    } else {
      // Dividing what is left avoids an overflowing product.
      if ((size_ - at_) / pixel_bytes_ < n) return false;
      std::memcpy(out, data_ + at_, n * pixel_bytes_);
      at_ += n * pixel_bytes_;
    }
    left_ -= n;
    count -= n;
    out += n * pixel_bytes_;
  }
  return true;
}

std::uint64_t LeastRleBytes(std::uint64_t pixels, std::size_t pixel_bytes) {
  // Rounds packets up: 129 pixels of 3 bytes need 2 x 4 = 8 bytes.
  return (pixels + 127) / 128 * (1 + pixel_bytes);
}

}  // namespace texcube::tga
