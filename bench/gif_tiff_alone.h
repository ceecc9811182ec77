#pragma once

#include <cstddef>
#include <cstdint>

namespace texcube::bench {

// giflib and libtiff alone on a file in memory, doing the decoding work
// texcube's path does into the same kind of buffer: a fresh 8-bit RGB one.
// GIF: the first frame's rows read with DGifGetLine, each index looked up
// in the frame's (or the global) colour table, bottom row first: giflib
// gives indices, and no reader of GIF shows a picture without that step.
// (DGifSlurp keeps the whole frame's indices before any lookup, which costs
// more than this.) TIFF: every strip read with
// TIFFReadEncodedStrip straight into the buffer, top row first (libtiff
// cannot write a strip upside down). Throws std::runtime_error when the
// library refuses the bytes.
void GifAlone(const std::uint8_t* data, std::size_t size);
void TiffAlone(const std::uint8_t* data, std::size_t size);

}  // namespace texcube::bench
