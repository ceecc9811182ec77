#pragma once

#include <OpenEXR/ImfIO.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube::exr {

// OpenEXR's input stream over bytes already in memory. It says it is memory
// mapped, so that the library takes each chunk's compressed bytes in place
// rather than copying them first. A read past the end throws Iex::InputExc,
// as the library expects of a stream, which it then reports as its own
// error.
class MemoryStream final : public Imf::IStream {
 public:
  MemoryStream(const std::uint8_t* data, std::size_t size, const std::string& file);

  bool isMemoryMapped() const override { return true; }
  bool read(char c[], int n) override;
  char* readMemoryMapped(int n) override;
  std::uint64_t tellg() override { return at_; }
  void seekg(std::uint64_t pos) override { at_ = pos; }

 private:
  const char* Take(int n);

  const std::uint8_t* data_;
  std::size_t size_;
  std::uint64_t at_ = 0;  // may be past the end, as for a file
};

}  // namespace texcube::exr
