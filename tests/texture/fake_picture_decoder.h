#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "texture/picture_decoder.h"

namespace texcube::testing {

// Stands in for the toolkit: hands out a fixed picture and counts the calls,
// so tests see whether (and with what) the toolkit would have been asked.
class FakePictureDecoder final : public PictureDecoder {
 public:
  PictureView picture;                 // what Decode hands to its caller
  std::vector<std::uint8_t> pixels;    // picture.top_row points here when set
  mutable int calls = 0;
  mutable PictureFormat last_format = PictureFormat::Png;

  void Decode(PictureFormat format, const std::uint8_t*, std::size_t, const std::string&,
              const std::function<void(const PictureView&)>& use) const override {
    ++calls;
    last_format = format;
    PictureView view = picture;
    if (!pixels.empty()) view.top_row = pixels.data();
    use(view);
  }
};

}  // namespace texcube::testing
