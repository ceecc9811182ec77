/*
 * Turns a mask into a shift and a full scale, with small channels tabulated up front.
 */
#include "texture/bmp_channel.h"

namespace texcube::bmp {
namespace {
constexpr std::uint32_t kLargestTabled = 4095;
}

Channel::Channel(std::uint32_t mask) : mask_(mask) {
  // The single zero entry keeps lookups away from Scale, which would divide by zero here.
  if (mask == 0) {
    table_.assign(1, 0);
    return;
  }
  while (((mask >> shift_) & 1u) == 0) ++shift_;
  full_ = mask >> shift_;
  if (full_ <= kLargestTabled) {
    table_.resize(full_ + 1);
    for (std::uint32_t v = 0; v <= full_; ++v) table_[v] = Scale(v);
  }
}

}  // namespace texcube::bmp
