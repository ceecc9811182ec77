#pragma once

#include "texture/picture_decoder.h"

namespace texcube {

// PNG and JPEG through FLTK's readers (the system's libpng and libjpeg).
// Needs no display, so the converter uses it as well as the viewer.
class FltkPictureDecoder final : public PictureDecoder {
 public:
  void Decode(PictureFormat format, const std::uint8_t* data, std::size_t size,
              const std::string& file,
              const std::function<void(const PictureView&)>& use) const override;
};

}  // namespace texcube
