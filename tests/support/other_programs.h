#pragma once

#include <string>
#include <vector>

#include "tests/support/independent_decode.h"
#include "tests/support/temp_dir.h"

namespace texcube::testing {

// Pictures written and read back by other programs: ImageMagick's convert
// (/usr/bin/convert) and PIL (/usr/bin/python3), as users' files come from.

// Writes the source pictures pil_write.py names (src-rgb.png ...) into dir,
// and one file for each line "OUT SOURCE [KEY=VALUE ...]" of lines, saved
// by PIL with those options. One run of the interpreter for all.
void WriteWithPil(const TempDir& dir, const std::vector<std::string>& lines);

// convert IN ARGS... OUT; throws std::runtime_error with its message when it fails.
void WriteWithImageMagick(const std::string& in, const std::vector<std::string>& args, const std::string& out);

// ImageMagick's decode of each file's first picture, turned as the file says
// (-auto-orient), with the steps of its entry in steps after that (e.g.
// -coalesce), as RGBA top row first (opaque when the file has no alpha).
std::vector<IndependentRgbaPicture> DecodeWithImageMagick(const std::vector<std::string>& paths,
                                                          const std::vector<std::vector<std::string>>& steps);

// ImageMagick's reading of a file of float values (Radiance .hdr): R, G, B
// for each pixel, top row first, to its 16-bit quantum, so clipped to 0..1.
std::vector<float> DecodeValuesWithImageMagick(const std::string& path);

}  // namespace texcube::testing
