/*
 * Shared checks for the decoder tests, which put bytes in a temporary directory and load them
 * through ReadTextureFile. Accepted pictures are compared with PIL's decode, and refused ones are
 * judged by the TextureError they throw and by the largest allocation made meanwhile.
 */
#include "tests/texture/same_as_pil.h"

#include <gtest/gtest.h>

#include "tests/app/allocation_counter.h"
#include "tests/support/independent_decode.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube::testing {

void ExpectSameAsPil(const std::vector<PictureFixture>& fixtures) {
  TempDir dir;
  std::vector<std::string> paths;
  for (const PictureFixture& f : fixtures) paths.push_back(dir.Write(f.name, f.bytes));
  // One call decodes the whole batch; results are matched to fixtures by index, so they must keep
  // the order of paths.
  const std::vector<IndependentTexture> pil = DecodeTexturesWithPil(paths);
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    const TextureImage ours = ReadTextureFile(paths[i]);
    EXPECT_EQ(ours.width, pil[i].width) << fixtures[i].name;
    EXPECT_EQ(ours.height, pil[i].height) << fixtures[i].name;
    EXPECT_EQ(ours.channels, pil[i].channels) << fixtures[i].name;
    // EXPECT_TRUE on the comparison keeps a mismatch from printing both texel buffers.
    EXPECT_TRUE(ours.texels == pil[i].texels) << fixtures[i].name << " differs from PIL's decode";
  }
}

std::string RefusalReason(const TempDir& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  try {
    ReadTextureFile(dir.Write(name, bytes));
  } catch (const TextureError& error) {
    EXPECT_EQ(error.file(), dir.File(name));
    EXPECT_EQ(error.reason().find('\n'), std::string::npos) << error.reason();
    return error.reason();
  }
  ADD_FAILURE() << name << " was accepted";
  return "";
}

void ExpectRefusals(const std::vector<Refusal>& refusals, std::size_t most_bytes) {
  TempDir dir;
  for (const Refusal& r : refusals) {
    // Reset for each file, or a large allocation for one would be blamed on those after it.
    test::ResetLargestAllocation();
    const std::string reason = RefusalReason(dir, r.name, r.bytes);
    for (const char* word : r.words) EXPECT_NE(reason.find(word), std::string::npos) << r.name << ": " << reason;
    EXPECT_LE(test::LargestAllocation(), most_bytes) << r.name;
  }
}

std::vector<std::uint8_t> WithoutLast(const std::vector<std::uint8_t>& bytes, std::size_t drop) {
  // drop must not exceed the size, or the end iterator would fall before the beginning.
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(drop));
}

}  // namespace texcube::testing
