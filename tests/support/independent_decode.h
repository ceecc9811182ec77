#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// A picture as PIL decodes it (Debian's /usr/bin/python3 with python3-pil):
// the values the file stores as RGB, alpha dropped, grey spread to three
// channels, 16-bit samples cut to their high byte; rows bottom first, as
// texcube's texture image holds them.
struct IndependentPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// Decodes every file of paths in one run of the interpreter. Throws
// std::runtime_error when PIL cannot decode one of them.
std::vector<IndependentPicture> DecodeWithPil(const std::vector<std::string>& paths);

// The same values with an alpha channel (the file's, its tRNS chunk made
// into one, or opaque), R, G, B, A; rows top first, as texcube's RGBA image
// holds them.
struct IndependentRgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

std::vector<IndependentRgbaPicture> DecodeRgbaWithPil(const std::vector<std::string>& paths);

// The same values as a texture image holds them: RGBA (channels 4) when the
// picture carries alpha in PIL's reading (an alpha band, a transparency key,
// a palette with alphas), RGB (3) otherwise; rows bottom first.
struct IndependentTexture {
  int width = 0;
  int height = 0;
  int channels = 3;
  std::vector<std::uint8_t> texels;
};

std::vector<IndependentTexture> DecodeTexturesWithPil(const std::vector<std::string>& paths);

}  // namespace texcube::testing
