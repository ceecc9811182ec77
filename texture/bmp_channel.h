#pragma once

#include <cstdint>
#include <vector>

namespace texcube::bmp {

// One colour channel of a 16- or 32-bit pixel: the bits under `mask`, scaled
// from 0..2^n-1 to 0..255 as round(v * 255 / (2^n - 1)). Shifting or bit
// replication would be off by one level for many widths, so the exact
// quotient is used; channels of up to 12 bits look it up in a table.
// An empty mask gives 0. For a mask with holes, v is the masked bits moved
// down to bit 0 and the full scale is the mask moved down likewise.
class Channel {
 public:
  explicit Channel(std::uint32_t mask);

  std::uint8_t operator()(std::uint32_t pixel) const {
    const std::uint32_t v = (pixel & mask_) >> shift_;
    if (!table_.empty()) return table_[v];
    return Scale(v);
  }

 private:
  std::uint8_t Scale(std::uint32_t v) const {
    return static_cast<std::uint8_t>((std::uint64_t{v} * 510 + full_) / (std::uint64_t{full_} * 2));
  }

  std::uint32_t mask_;
  int shift_ = 0;
  std::uint32_t full_ = 0;
  std::vector<std::uint8_t> table_;
};

}  // namespace texcube::bmp
