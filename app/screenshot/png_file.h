#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube {

// Writes an 8-bit RGB PNG of width x height (rgb: 3 bytes a pixel, rows
// bottom first, as the GL reads them back) to path, through a temporary file
// renamed over it, so a failure leaves no partial file. Throws TextureError
// naming path and the reason.
void WritePngFile(const std::string& path, const std::vector<std::uint8_t>& rgb, int width,
                  int height);

}  // namespace texcube
