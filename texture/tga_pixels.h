#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "texture/tga_header.h"

namespace texcube::tga {

// Turns a row of the file's pixels into texels: R, G, B and, for a picture
// with alpha, A. True colour is stored B, G, R (A); 15- and 16-bit pixels
// hold 5 bits of each (the top bit is alpha only when the header says so);
// grey is one byte, with alpha in a second for 16 bits; a colour-mapped
// pixel is an 8- or 16-bit index into the map, whose entries are coloured
// as true-colour pixels are. Indices the map does not reach are black and
// see-through.
class PixelRows {
 public:
  // map: the colour map's bytes, as many as the header says it has.
  PixelRows(const Header& header, const std::uint8_t* map);

  int channels() const { return channels_; }

  // count pixels from src (header.pixel_bytes() each) to dst (channels() each).
  void Convert(const std::uint8_t* src, std::size_t count, std::uint8_t* dst) const;

 private:
  int channels_;
  std::uint8_t pixel_bits_;
  Kind kind_;
  std::vector<std::uint8_t> map_;  // channels_ bytes an index
};

}  // namespace texcube::tga
