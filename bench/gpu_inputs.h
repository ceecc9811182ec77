#pragma once

#include <string>

namespace texcube::bench {

// The 4096 x 4096 RGBA pictures the DDS and KTX loading benchmarks read,
// photo-like with an alpha ramp, uncompressed, written once into a
// temporary directory that is removed at exit.
struct GpuInputs {
  std::string dds_rgba;  // DX10 R8G8B8A8_UNORM, first row on top
  std::string ktx_rgba;  // KTX 1 GL_RGBA / UNSIGNED_BYTE, GL's row order
};

const GpuInputs& GpuFileInputs();

}  // namespace texcube::bench
