#pragma once

#include <OpenEXR/ImfIO.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::exr {

// OpenEXR's input stream over bytes already in memory. It does not say it
// is memory mapped, though it could: OpenEXR 3.1 then takes an uncompressed
// chunk in place and reads as many bytes as its rows take, past the end of
// a chunk that says it is shorter (and past the file). Copied, each chunk
// lands in a buffer of its rows' full size. A read past the end throws
// Iex::InputExc, as the library expects of a stream, which it then reports
// as its own error.
class MemoryStream final : public Imf::IStream {
 public:
  MemoryStream(const std::uint8_t* data, std::size_t size, const std::string& file);

  bool read(char c[], int n) override;
  std::uint64_t tellg() override { return at_; }
  void seekg(std::uint64_t pos) override { at_ = pos; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::uint64_t at_ = 0;  // may be past the end, as for a file
};

}  // namespace texcube::exr
