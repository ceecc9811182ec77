#pragma once

#include <cstdint>
#include <string>

namespace texcube {

// How large a picture a GIF file can honestly claim. Its header alone names
// the screen and the frame, so forty bytes can ask for hundreds of MiB; both
// are held to what the file's bytes could paint before anything of their
// size is allocated.

// The most pixels bytes of LZW data can give: a code of w bits indexes a
// table of at most 2^w strings, none longer than the table, and codes have
// at most 12 bits, so a byte gives at most 8 * 4096 / 12 pixels.
std::uint64_t MostLzwPixels(std::uint64_t bytes);

// Refuses a frame (a TextureError naming file) whose pixels the bytes_left
// after its descriptor could not give: giflib would fail on the missing
// data, but only after the picture was allocated.
void CheckGifFrame(std::int64_t width, std::int64_t height, std::uint64_t bytes_left, const std::string& file);

// The screen around the first frame is background, legitimately: a small
// frame on a larger screen is how some animations start. No file needs a
// screen beyond what all its bytes could paint, though, so a picture (the
// screen grown to hold the frame) larger than that is refused, unless it is
// within kPlainGifScreenPixels, which any file may claim.
constexpr std::int64_t kPlainGifScreenPixels = std::int64_t{1} << 20;
void CheckGifScreen(std::int64_t width, std::int64_t height, std::uint64_t file_bytes, const std::string& file);

}  // namespace texcube
