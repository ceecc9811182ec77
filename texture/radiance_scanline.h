#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::radiance {

// The scanlines of a Radiance picture, each of length pixels of four bytes
// (R, G, B mantissas and a shared exponent), in one of two forms:
// - run-length: the bytes 2, 2, then the length (big-endian, under 32768),
//   then each of the four channels alone in runs: a byte over 128 repeats
//   the next byte that many less 128 times, any other is a count of bytes
//   as they are. Only lengths of 8 to 32767 may be written so.
// - flat: the pixels as they are.
// The old form's repeat pixels (1, 1, 1, count) are refused, not read: a
// few of them can stand for any number of pixels, so that no file size
// could bound a picture's before it is decoded.
class ScanlineReader {
 public:
  ScanlineReader(const std::uint8_t* data, std::size_t size, std::int64_t length,
                 const std::string& file);

  // Scanline `index` (counted for the messages) into planes: length R
  // bytes, then length G, B and exponent bytes. Throws TextureError naming
  // the file when the data ends first or breaks the form.
  void Read(std::int64_t index, std::uint8_t* planes);

 private:
  void ReadRuns(std::int64_t index, std::uint8_t* plane);
  void ReadFlat(std::int64_t index, std::uint8_t* planes);
  [[noreturn]] void Truncated(std::int64_t index) const;
  [[noreturn]] void Fail(std::int64_t index, const std::string& reason) const;

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  std::size_t length_;
  const std::string& file_;
};

// The fewest bytes a scanline of length pixels can take in either form,
// for a file's size to bound its picture's.
std::uint64_t LeastScanlineBytes(std::int64_t length);

}  // namespace texcube::radiance
