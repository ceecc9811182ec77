#pragma once

#include <string>

namespace texcube::bench {

// The 4096 x 4096 pictures the loading benchmarks read, written once into a
// temporary directory that is removed at exit: nothing this big is kept in
// the tree.
constexpr int kSide = 4096;

struct LoadInputs {
  std::string bmp24;  // 24-bit BMP
  std::string rle8;   // 8-bit RLE BMP: flat runs and a noisy stretch a row
  std::string png;    // 8-bit RGB PNG of smooth gradients with noise
  std::string qvx;    // QVX texture
};

const LoadInputs& Inputs();

}  // namespace texcube::bench
