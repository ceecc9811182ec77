/*
 * Picks the channels of an OpenEXR picture to show and puts their types into words.
 * ChoosePlainLayer settles the names first, then checks their sampling, and PixelFormat runs last
 * because it needs the finished list. When nothing can be shown, ChannelNames supplies the
 * channels for the error.
 */
#include "texture/exr_layer.h"

#include <cstddef>

#include "texture/texture_error.h"

namespace texcube::exr {
namespace {

constexpr std::size_t kNamesListed = 8;

const char* TypeName(Imf::PixelType type) {
  switch (type) {
    case Imf::HALF: return "half";
    case Imf::FLOAT: return "float";
    default: return "uint";
  }
}

bool Has(const Imf::ChannelList& channels, const char* name) {
  return channels.findChannel(name) != nullptr;
}

// "R, G, B, Z", or the first kNamesListed and how many more.
std::string ChannelNames(const Imf::ChannelList& channels) {
  std::string text;
  std::size_t count = 0;
  for (auto c = channels.begin(); c != channels.end(); ++c, ++count) {
    // Counting goes on past the names listed, so ten channels give eight names and " and 2 more".
    if (count < kNamesListed) text += (count > 0 ? ", " : "") + std::string(c.name());
  }
  if (count > kNamesListed) text += " and " + std::to_string(count - kNamesListed) + " more";
  return count == 0 ? "none" : text;
}

// "RGBA half" when every channel read has one type, else each channel's.
std::string PixelFormat(const Imf::ChannelList& channels, const PlainLayer& layer) {
  std::string layout;
  std::string each;
  bool one_type = true;
  // The layer must name at least one channel, and only channels the picture has, since findChannel
  // gives null for others.
  const Imf::PixelType first = channels.findChannel(layer.names[0])->type;
  for (const std::string& name : layer.names) {
    const Imf::PixelType type = channels.findChannel(name)->type;
    one_type = one_type && type == first;
    layout += name;
    each += (each.empty() ? "" : ", ") + name + " " + TypeName(type);
  }
  // One differing type spells out every channel: half colours with a float A give "R half, G half,
  // B half, A float".
  return one_type ? layout + " " + TypeName(first) : each;
}

}  // namespace

PlainLayer ChoosePlainLayer(const Imf::ChannelList& channels, const std::string& file) {
  PlainLayer layer;
  // RGB needs all three and wins over Y when both are there.
  if (Has(channels, "R") && Has(channels, "G") && Has(channels, "B")) {
    layer.names = {"R", "G", "B"};
  } else if (Has(channels, "Y")) {
    layer.names = {"Y"};
    layer.grey = true;
  } else {
    throw TextureError(file, "the OpenEXR picture has no plain R, G, B or Y channels to show; its "
                             "channels are " + ChannelNames(channels));
  }
  layer.alpha = Has(channels, "A");
  if (layer.alpha) layer.names.push_back("A");
  for (const std::string& name : layer.names) {
    const Imf::Channel* channel = channels.findChannel(name);
    if (channel->xSampling != 1 || channel->ySampling != 1) {
      throw TextureError(file, "the OpenEXR picture's channel " + name +
                                   " is subsampled, which texcube does not read");
    }
  }
  layer.pixel_format = PixelFormat(channels, layer);
  return layer;
}

}  // namespace texcube::exr
