#pragma once

#include <OpenEXR/ImfChannelList.h>

#include <string>
#include <vector>

namespace texcube::exr {

// The channels of an OpenEXR picture that texcube shows: the plain layer
// (channels without a layer name before a dot), R, G and B, or Y alone,
// shown grey as R = G = B = Y; A with either. Any other channel (Z, a
// layer's "diffuse.R", the chroma RY and BY beside Y) is not read.
struct PlainLayer {
  std::vector<std::string> names;  // R, G, B or Y, then A when there is one
  bool grey = false;
  bool alpha = false;
  std::string pixel_format;  // "RGBA half", "Y float", "RGB half, A float"

  int channels() const { return alpha ? 4 : 3; }  // as the texture image holds them
};

// The plain layer of channels, refused with a TextureError naming file
// that lists the channels the picture has instead (the first few of many)
// when it has none, or when a channel of it is subsampled.
PlainLayer ChoosePlainLayer(const Imf::ChannelList& channels, const std::string& file);

}  // namespace texcube::exr
