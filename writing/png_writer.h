#pragma once

#include "writing/atomic_output_file.h"
#include "image/texture_image.h"

namespace texcube {

// Writes image as an 8-bit RGB PNG (top row first, as PNG stores it) into
// output's temporary file, for output.Commit() to put in place. Throws
// WriteError naming the output with libpng's reason.
void WritePng(const TextureImage& image, AtomicOutputFile& output);

}  // namespace texcube
