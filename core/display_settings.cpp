/*
 * Puts the display settings into short phrases. DisplayLines calls the functions for single
 * settings and words the tiling itself, so a phrase changed in one of them changes in the full
 * list too.
 */
#include "core/display_settings.h"

namespace texcube {

std::string AlphaWords(AlphaView alpha) {
  switch (alpha) {
    case AlphaView::Checkerboard: return "alpha: over a checkerboard";
    case AlphaView::Solid: return "alpha: over the background";
    case AlphaView::Ignored: return "alpha: ignored";
    // Leaves for the return below the switch, which gives every path a value without a default
    // that would hide a missing enumerator from compiler warnings.
    case AlphaView::AlphaAsGrey: break;
  }
  return "alpha: alone, as grey";
}

std::string ChannelWords(ChannelView channel) {
  switch (channel) {
    case ChannelView::All: return "channels: all";
    case ChannelView::Red: return "channels: red alone";
    case ChannelView::Green: return "channels: green alone";
    case ChannelView::Blue: return "channels: blue alone";
    case ChannelView::Alpha: break;
  }
  return "channels: alpha alone";
}

std::string FilteringWords(const DisplaySettings& settings) {
  std::string words = settings.linear ? "filtering: linear" : "filtering: nearest";
  if (!settings.mipmaps) return words + ", no mipmaps";
  // The mipmap words follow linear as well: with both set the result is "filtering: linear,
  // trilinear mipmaps".
  return words + (settings.linear ? ", trilinear mipmaps" : ", nearest mipmap");
}

std::string ExposureWords(int exposure) {
  // to_string writes a minus but no plus.
  return "exposure: " + std::string(exposure > 0 ? "+" : "") + std::to_string(exposure) + " EV";
}

std::vector<std::string> DisplayLines(const DisplaySettings& settings) {
  const std::string n = std::to_string(settings.tiling);
  return {AlphaWords(settings.alpha), ChannelWords(settings.channel), FilteringWords(settings),
          "tiling: " + n + " x " + n, ExposureWords(settings.exposure)};
}

}  // namespace texcube
