#pragma once

#include <string>
#include <vector>

// How the pictures are sampled and shown, as an engine would: alpha, one
// channel at a time, filtering, mipmaps, tiling and the exposure of float
// values. Display settings, not
// the view: Home resets none of them, and a new picture keeps them. The
// start is the look the viewer always had: nearest texels, one copy a face.
namespace texcube {

// What alpha shows, for pictures that carry it (opaque pictures look the
// same in every one): the picture over a checkerboard fixed on the face,
// over the window's clear colour, its colours as stored whatever the alpha,
// or the alpha alone as grey.
enum class AlphaView { Checkerboard, Solid, Ignored, AlphaAsGrey };

// One channel alone as opaque grey, or all of them.
enum class ChannelView { All, Red, Green, Blue, Alpha };

struct DisplaySettings {
  AlphaView alpha = AlphaView::Checkerboard;
  ChannelView channel = ChannelView::All;
  bool linear = false;   // linear filtering instead of nearest
  bool mipmaps = false;  // minify through the mip chain, with the most anisotropy offered
  int tiling = 1;        // copies of the picture across each face, and down it
  int exposure = 0;      // whole stops that float values are scaled by before they show

  bool operator==(const DisplaySettings& o) const {
    return alpha == o.alpha && channel == o.channel && linear == o.linear &&
           mipmaps == o.mipmaps && tiling == o.tiling && exposure == o.exposure;
  }
  bool operator!=(const DisplaySettings& o) const { return !(*this == o); }
};

// The settings in words, for the help panel: "alpha: checkerboard",
// "channels: all", "filtering: nearest, no mipmaps", "tiling: 1 x 1",
// "exposure: 0 EV".
std::vector<std::string> DisplayLines(const DisplaySettings& settings);

// The words of one setting, for the message line when it changes.
std::string AlphaWords(AlphaView alpha);
std::string ChannelWords(ChannelView channel);
std::string FilteringWords(const DisplaySettings& settings);
// "exposure: +1 EV", "exposure: 0 EV", "exposure: -2 EV".
std::string ExposureWords(int exposure);

}  // namespace texcube
