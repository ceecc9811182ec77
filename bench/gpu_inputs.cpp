/*
 * Fills one RGBA picture in memory and writes the same bytes into both a DDS and a KTX file. This
 * happens on the first call of GpuFileInputs; later calls return the same paths.
 */
#include "gpu_inputs.h"

#include <cstdint>
#include <vector>

#include "load_inputs.h"
#include "tests/support/dds_builder.h"
#include "tests/support/ktx_builder.h"
#include "tests/support/temp_dir.h"

namespace texcube::bench {
namespace {

std::vector<std::uint8_t> PhotoRgba() {
  std::vector<std::uint8_t> rgba(std::size_t{4} * kSide * kSide);
  std::uint32_t noise = 1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t* texel = &rgba[(std::size_t(y) * kSide + std::size_t(x)) * 4];
      PhotoColour(x, y, noise, texel);
      // Alpha climbs from 0 at the left edge to 255 at the right, since 4095 >> 4 is 255.
      texel[3] = static_cast<std::uint8_t>(x >> 4);
    }
  }
  return rgba;
}

}  // namespace

const GpuInputs& GpuFileInputs() {
  static const testing::TempDir dir;
  static const GpuInputs inputs = [] {
    std::vector<std::uint8_t> rgba = PhotoRgba();
    GpuInputs in;
    in.dds_rgba = dir.Write("rgba.dds", testing::BuildDds(testing::Dx10Dds(28, kSide, kSide, rgba)));
    testing::KtxParts ktx;
    ktx.width = kSide;
    ktx.height = kSide;
    // The pixels may be moved away only here, after the DDS has been built from them.
    ktx.data = testing::KtxLevels({{std::move(rgba)}});
    in.ktx_rgba = dir.Write("rgba.ktx", testing::BuildKtx(ktx));
    return in;
  }();
  return inputs;
}

}  // namespace texcube::bench
