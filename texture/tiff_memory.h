#pragma once

#include <tiffio.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace texcube {

// A TIFF file opened by libtiff over bytes in memory (TIFFClientOpenExt),
// its first page current. libtiff's errors are kept for the message, its
// warnings dropped, through the handlers of this one open, so nothing is
// printed and no global handler is touched.
class TiffInMemory {
 public:
  // Throws TextureError naming file with libtiff's reason when it cannot
  // read the header or the first directory.
  TiffInMemory(const std::uint8_t* data, std::size_t size, const std::string& file);
  ~TiffInMemory();
  TiffInMemory(const TiffInMemory&) = delete;
  TiffInMemory& operator=(const TiffInMemory&) = delete;

  TIFF* tif() const { return tif_; }
  const std::string& file() const { return file_; }

  // Throws TextureError with libtiff's first complaint unless ok.
  void Check(bool ok) const;

  struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    const char* name;   // the file's, which libtiff gives as the module of some errors
    std::string error;  // libtiff's first
  };

 private:
  [[noreturn]] void Fail() const;

  Source source_;
  const std::string& file_;
  TIFF* tif_ = nullptr;
};

}  // namespace texcube
