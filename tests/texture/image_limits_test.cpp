/*
 * Runs CheckTextureSize over a table of sizes: an accepted size must simply return, and a refused
 * one must throw a TextureError that carries the given file name and the expected reason.
 */
#include "texture/image_limits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "texture/texture_error.h"

namespace texcube {
namespace {

// Each refusal names the limit that was passed, not another one.
TEST(CheckTextureSize, NamesTheLimitThatWasPassed) {
  // 16385 x 16384 is 268451840 pixels, 16384 over the limit with both sides in range, so only the
  // pixel count can refuse it.
  const struct {
    std::int64_t width, height;
    const char* reason;  // empty: accepted
  } cases[] = {
      {1, 1, ""},
      {32768, 8192, ""},  // exactly 2^28 pixels, both sides at most 32768
      {8192, 32768, ""},
      {32768, 32768, "the image is 32768 x 32768 pixels, 1073741824 in all: over the 268435456 "
                     "pixels in all that texcube accepts"},
      {16385, 16384, "268435456 pixels in all"},
      {32769, 1, "the image is 32769 x 1 pixels: its width is over the 32768 pixels a side"},
      {1, 32769, "the image is 1 x 32769 pixels: its height is over the 32768 pixels a side"},
      {40000, 40000, "its width is over the 32768 pixels a side"},
      {0, 5, "the image size 0 x 5 is empty or negative"},
      {5, -1, "the image size 5 x -1 is empty or negative"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    try {
      CheckTextureSize(c.width, c.height, "f.qvx");
      // Reached only when nothing was thrown, so a row that expects a refusal fails here.
      EXPECT_STREQ(c.reason, "") << "accepted";
    } catch (const TextureError& e) {
      EXPECT_EQ(e.file(), "f.qvx");
      // An empty string is found in any reason, so an unexpected refusal has to be caught before
      // the search below.
      ASSERT_STRNE(c.reason, "") << e.reason();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
  }
}

}  // namespace
}  // namespace texcube
