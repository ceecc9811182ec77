/*
 * Compares the pixels a GIF claims with the most its bytes could encode, using one bound,
 * MostLzwPixels, for both the frame and the screen.
 */
#include "texture/gif_bounds.h"

#include "image/size_text.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

constexpr std::uint64_t kLongestString = 4096;  // pixels a code can stand for
constexpr std::uint64_t kWidestCode = 12;       // bits

}  // namespace

// Multiplying before dividing keeps the fraction: 3 bytes give 3 * 8 * 4096 / 12 = 8192 pixels,
// where 2730 a byte would give 8190.
std::uint64_t MostLzwPixels(std::uint64_t bytes) { return bytes * 8 * kLongestString / kWidestCode; }

void CheckGifFrame(std::int64_t width, std::int64_t height, std::uint64_t bytes_left, const std::string& file) {
  const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (pixels <= MostLzwPixels(bytes_left)) return;
  // The inverse of MostLzwPixels, rounded up: 8193 pixels need 4 bytes, as 3 give only 8192.
  const std::uint64_t needed = (pixels * kWidestCode + 8 * kLongestString - 1) / (8 * kLongestString);
  throw TextureError(file, "the file is truncated: its first frame's " + SizeText(width, height) +
                               " pixels need at least " + std::to_string(needed) + " bytes, but only " +
                               std::to_string(bytes_left) + " follow");
}

void CheckGifScreen(std::int64_t width, std::int64_t height, std::uint64_t file_bytes, const std::string& file) {
  const std::int64_t pixels = width * height;
  // Screens of up to 1048576 pixels pass whatever the file's size.
  if (pixels <= kPlainGifScreenPixels || static_cast<std::uint64_t>(pixels) <= MostLzwPixels(file_bytes)) return;
  throw TextureError(file, "the GIF picture claims a screen of " + SizeText(width, height) +
                               " pixels, more than its " + std::to_string(file_bytes) + " bytes could paint");
}

}  // namespace texcube
