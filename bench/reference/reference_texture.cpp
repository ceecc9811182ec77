#include "bench/reference/reference_texture.h"

#include "texture/picture_decoder.h"
#include "texture/texture_error.h"
#include "texture/texture_file.h"

namespace texcube::reference {
namespace {

// PNG and JPEG go through the toolkit's decoders, which the reference must
// not link; BMP and QVX, the formats it is timed with, are decoded by the
// texture library itself.
class NoToolkitDecoder : public PictureDecoder {
 public:
  void Decode(PictureFormat, const std::uint8_t*, std::size_t, const std::string& file,
              const std::function<void(const PictureView&)>&) const override {
    throw TextureError(file, "PNG and JPEG pictures need the viewer; the reference reads BMP and QVX");
  }
};

}  // namespace

TextureImage LoadReferenceTexture(const std::string& path) {
  const NoToolkitDecoder decoder;
  return ReadTextureFile(path, decoder);
}

}  // namespace texcube::reference
