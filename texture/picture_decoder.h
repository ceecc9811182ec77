#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "texture/picture_view.h"

namespace texcube {

// The picture formats that the toolkit decodes for us, chosen by the file's
// signature.
enum class PictureFormat { Png, Jpeg };

// How the texture code reaches the toolkit's PNG and JPEG decoders without
// depending on the toolkit.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  // Decodes a whole file of the given format held in memory, and calls use
  // with the decoded rows, which stay valid only during that call. The caller
  // has already checked the size the header states against the texture
  // limits, so the toolkit never allocates for an oversized picture. Throws
  // TextureError naming file when the toolkit cannot decode it.
  virtual void Decode(PictureFormat format, const std::uint8_t* data, std::size_t size,
                      const std::string& file,
                      const std::function<void(const PictureView&)>& use) const = 0;
};

}  // namespace texcube
