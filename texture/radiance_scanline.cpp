/*
 * Unpacks Radiance scanlines, run-length coded or flat, into four planes: R, G, B and exponent.
 * Read picks the form for each scanline and passes it to ReadRuns or ReadFlat. Both continue from
 * at_, so scanlines must be read in file order; index only serves the error messages.
 */
#include "texture/radiance_scanline.h"

#include <cstring>

#include "texture/texture_error.h"

namespace texcube::radiance {
namespace {

constexpr std::size_t kLeastRunLength = 8;
constexpr std::size_t kMostRunLength = 32767;
constexpr unsigned kLongestRun = 127;

bool MayBeRunLength(std::size_t length) {
  return length >= kLeastRunLength && length <= kMostRunLength;
}

}  // namespace

ScanlineReader::ScanlineReader(const std::uint8_t* data, std::size_t size, std::int64_t length,
                               const std::string& file)
    : data_(data), size_(size), length_(static_cast<std::size_t>(length)), file_(file) {}

void ScanlineReader::Read(std::int64_t index, std::uint8_t* planes) {
  if (size_ - at_ < 4) Truncated(index);
  const std::uint8_t* p = data_ + at_;
  // Nothing has been consumed yet, so ReadFlat sees these four bytes again as its first pixel.
  if (!MayBeRunLength(length_) || p[0] != 2 || p[1] != 2 || (p[2] & 0x80) != 0) {
    return ReadFlat(index, planes);
  }
  // High byte first: 2 and 128 give 640. The clear top bit caps the value at 32767.
  const std::size_t stated = std::size_t{p[2]} << 8 | p[3];
  if (stated != length_) {
    Fail(index, "says it is " + std::to_string(stated) + " pixels long, not " +
                    std::to_string(length_));
  }
  at_ += 4;
  for (std::size_t c = 0; c < 4; ++c) ReadRuns(index, planes + c * length_);
}

void ScanlineReader::ReadRuns(std::int64_t index, std::uint8_t* plane) {
  std::size_t x = 0;
  while (x < length_) {
    if (at_ >= size_) Truncated(index);
    // Code 131 repeats the next byte three times; code 3 copies the next three bytes. Code 0 uses
    // up its own byte only.
    const unsigned code = data_[at_++];
    const bool run = code > 128;
    const std::size_t count = run ? code - 128 : code;
    // Runs must end with their plane; without this check the writes below would spill into the
    // next channel or past the buffer.
    if (count > length_ - x) Fail(index, "a run goes past the end of the scanline");
    if (size_ - at_ < (run ? 1 : count)) Truncated(index);
    if (run) {
      std::memset(plane + x, data_[at_++], count);
    } else {
      std::memcpy(plane + x, data_ + at_, count);
      at_ += count;
    }
    x += count;
  }
}

void ScanlineReader::ReadFlat(std::int64_t index, std::uint8_t* planes) {
  // Dividing the bytes left avoids an overflow in 4 * length_.
  if ((size_ - at_) / 4 < length_) Truncated(index);
  const std::uint8_t* p = data_ + at_;
  for (std::size_t x = 0; x < length_; ++x, p += 4) {
    if (p[0] == 1 && p[1] == 1 && p[2] == 1) {
      Fail(index, "has an old-style repeat pixel, which texcube does not read");
    }
    for (std::size_t c = 0; c < 4; ++c) planes[c * length_ + x] = p[c];
  }
  at_ += 4 * length_;
}

void ScanlineReader::Truncated(std::int64_t index) const {
  throw TextureError(file_, "the file is truncated: it ends in scanline " + std::to_string(index + 1));
}

void ScanlineReader::Fail(std::int64_t index, const std::string& reason) const {
  throw TextureError(file_, "the Radiance picture is broken: its scanline " + std::to_string(index + 1) +
                                " " + reason);
}

// 640 pixels take at least 6 runs a channel, so 4 + 4 * 2 * 6 = 52 bytes; 7 pixels can only be
// flat, 28 bytes.
std::uint64_t LeastScanlineBytes(std::int64_t length) {
  const auto n = static_cast<std::uint64_t>(length);
  if (!MayBeRunLength(n)) return 4 * n;
  // The four bytes that start it, then each channel in runs of 127 at most,
  // two bytes a run.
  return 4 + 4 * 2 * ((n + kLongestRun - 1) / kLongestRun);
}

}  // namespace texcube::radiance
