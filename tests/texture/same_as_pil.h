#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace texcube::testing {

// A picture file for the decoding tests: its name (the extension matters
// only where the content does not decide) and its bytes.
struct PictureFixture {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Writes every fixture, loads each as the viewer does (ReadTextureFile) and
// with PIL, and expects the same size, channels (RGBA for a picture with
// alpha) and texels.
void ExpectSameAsPil(const std::vector<PictureFixture>& fixtures);

// The reason ReadTextureFile refuses name (written in dir with bytes) for,
// expecting a one-line reason that names the file; a failure and "" when it
// is accepted.
std::string RefusalReason(const TempDir& dir, const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace texcube::testing
