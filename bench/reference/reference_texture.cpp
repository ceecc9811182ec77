#include "bench/reference/reference_texture.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "texture/texture_error.h"

namespace texcube::reference {

TextureImage LoadReferenceTexture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TextureError(path, "cannot be opened");
  unsigned char header[8];
  if (!in.read(reinterpret_cast<char*>(header), 8)) throw TextureError(path, "no QVX header");
  float w, h;
  std::memcpy(&w, header, 4);
  std::memcpy(&h, header + 4, 4);
  TextureImage image;
  image.width = static_cast<int>(std::lround(w));
  image.height = static_cast<int>(std::lround(h));
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  if (!in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()))) {
    throw TextureError(path, "shorter than its header says");
  }
  return image;
}

}  // namespace texcube::reference
