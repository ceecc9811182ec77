#include "texture/bmp_rle.h"

#include <algorithm>
#include <cstring>

namespace texcube::bmp {
namespace {

// The write position of the stream in the picture. x stops at the row end,
// where everything further is clipped anyway.
class Cursor {
 public:
  Cursor(const Header& h, std::uint8_t* out)
      : width_(static_cast<std::uint64_t>(h.width)),
        height_(static_cast<std::uint64_t>(h.height)),
        top_down_(h.top_down),
        out_(out) {}

  bool Done() const { return y_ >= height_; }

  // Takes the next n pixels of the row; returns where they start and sets
  // `visible` to how many of them lie inside the picture.
  std::uint8_t* Claim(std::uint64_t n, std::uint64_t& visible) {
    visible = std::min(n, width_ - x_);
    const std::uint64_t row = top_down_ ? height_ - 1 - y_ : y_;
    std::uint8_t* at = out_ + 3 * (row * width_ + x_);
    x_ += visible;
    return at;
  }

  void EndLine() {
    x_ = 0;
    ++y_;
  }

  void Move(unsigned dx, unsigned dy) {
    x_ = std::min(x_ + dx, width_);
    y_ += dy;
  }

 private:
  std::uint64_t width_;
  std::uint64_t height_;
  bool top_down_;
  std::uint8_t* out_;
  std::uint64_t x_ = 0;
  std::uint64_t y_ = 0;
};

// Writes n pixels alternating a, b, a, ... (RLE4 runs; a == b otherwise).
// Runs are the bulk of a typical stream, so they go out 16 pixels at a time.
void Fill(std::uint8_t* at, std::uint64_t n, const std::uint8_t* a, const std::uint8_t* b) {
  constexpr std::uint64_t kBlock = 16;
  if (n <= kBlock) {
    for (std::uint64_t k = 0; k < n; ++k) std::memcpy(at + 3 * k, k % 2 == 0 ? a : b, 3);
    return;
  }
  std::uint8_t pattern[3 * kBlock];
  for (std::uint64_t k = 0; k < kBlock; ++k) std::memcpy(pattern + 3 * k, k % 2 == 0 ? a : b, 3);
  for (; n >= kBlock; n -= kBlock, at += sizeof pattern) std::memcpy(at, pattern, sizeof pattern);
  std::memcpy(at, pattern, 3 * n);
}

// The three streams share their escape codes and differ in how a run and
// an absolute block of pixels are stored.
template <Encoding E>
class Stream {
 public:
  Stream(const Palette& palette, ByteSpan s) : colours_(palette.rgb.data()), d_(s.data), n_(s.size) {}

  void Decode(Cursor& c) {
    while (!c.Done() && i_ < n_) {
      const unsigned count = d_[i_++];
      if (count != 0) {
        if (!Run(c, count)) return;
        continue;
      }
      if (i_ >= n_) return;
      const unsigned code = d_[i_++];
      if (code == 0) {
        c.EndLine();
      } else if (code == 1) {
        return;
      } else if (code == 2) {
        if (n_ - i_ < 2) return;
        c.Move(d_[i_], d_[i_ + 1]);
        i_ += 2;
      } else if (!Absolute(c, code)) {
        return;
      }
    }
  }

 private:
  const std::uint8_t* Colour(unsigned index) const { return colours_ + 3 * index; }

  // A run: `count` pixels of one value (RLE4: two alternating values).
  bool Run(Cursor& c, unsigned count) {
    const std::size_t value_bytes = E == Encoding::Rle24 ? 3 : 1;
    if (n_ - i_ < value_bytes) return false;
    const std::uint8_t* v = d_ + i_;
    i_ += value_bytes;
    std::uint64_t visible = 0;
    std::uint8_t* at = c.Claim(count, visible);
    if constexpr (E == Encoding::Rle8) {
      Fill(at, visible, Colour(v[0]), Colour(v[0]));
    } else if constexpr (E == Encoding::Rle4) {
      Fill(at, visible, Colour(v[0] >> 4), Colour(v[0] & 0x0F));
    } else {
      const std::uint8_t rgb[3] = {v[2], v[1], v[0]};
      Fill(at, visible, rgb, rgb);
    }
    return true;
  }

  // An absolute block: `count` pixels stored one by one, the block padded
  // to an even number of bytes. A block cut short by the end of the data
  // draws the pixels that are there and ends the stream.
  bool Absolute(Cursor& c, unsigned count) {
    const std::size_t bytes = E == Encoding::Rle8   ? count
                              : E == Encoding::Rle4 ? (count + 1) / 2
                                                    : 3 * std::size_t{count};
    const std::size_t present = std::min(bytes, n_ - i_);
    const std::uint8_t* src = d_ + i_;
    const std::uint64_t pixels = E == Encoding::Rle8   ? present
                                 : E == Encoding::Rle4 ? std::min<std::uint64_t>(count, 2 * present)
                                                       : present / 3;
    std::uint64_t visible = 0;
    std::uint8_t* at = c.Claim(pixels, visible);
    for (std::uint64_t k = 0; k < visible; ++k, at += 3) {
      if constexpr (E == Encoding::Rle8) {
        std::memcpy(at, Colour(src[k]), 3);
      } else if constexpr (E == Encoding::Rle4) {
        const unsigned byte = src[k / 2];
        std::memcpy(at, Colour(k % 2 == 0 ? byte >> 4 : byte & 0x0F), 3);
      } else {
        at[0] = src[3 * k + 2];
        at[1] = src[3 * k + 1];
        at[2] = src[3 * k];
      }
    }
    if (present < bytes) return false;
    i_ += bytes + (bytes & 1);
    return true;
  }

  const std::uint8_t* colours_;
  const std::uint8_t* d_;
  std::size_t n_;
  std::size_t i_ = 0;
};

template <Encoding E>
void DecodeWith(const Header& h, const Palette& palette, ByteSpan stream, std::uint8_t* out) {
  Cursor cursor(h, out);
  Stream<E>(palette, stream).Decode(cursor);
}

}  // namespace

void DecodeRle(const Header& h, const Palette& palette, ByteSpan stream, std::uint8_t* out) {
  switch (h.encoding) {
    case Encoding::Rle8: return DecodeWith<Encoding::Rle8>(h, palette, stream, out);
    case Encoding::Rle4: return DecodeWith<Encoding::Rle4>(h, palette, stream, out);
    default: return DecodeWith<Encoding::Rle24>(h, palette, stream, out);
  }
}

}  // namespace texcube::bmp
