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

// A file that must be refused, and words its reason must hold.
struct Refusal {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::vector<const char*> words;
};

// Each refused for a reason with its words, no single allocation on the way
// over most_bytes (the test links tests/app/allocation_counter.cpp).
void ExpectRefusals(const std::vector<Refusal>& refusals, std::size_t most_bytes);

// bytes without their last drop.
std::vector<std::uint8_t> WithoutLast(const std::vector<std::uint8_t>& bytes, std::size_t drop);

}  // namespace texcube::testing
