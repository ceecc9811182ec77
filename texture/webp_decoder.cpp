#include "texture/webp_decoder.h"

#include <webp/decode.h>

#include <algorithm>
#include <cstring>

#include "texture/decode_watch.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

// libwebp reports a status code, not a text: these are its meanings.
const char* StatusText(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
    case VP8_STATUS_INVALID_PARAM: return "invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR: return "bitstream error";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported feature";
    case VP8_STATUS_SUSPENDED: return "decoding suspended";
    case VP8_STATUS_USER_ABORT: return "decoding aborted";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "not enough data: the file ends before the picture does";
    case VP8_STATUS_OK: break;
  }
  return "no error";
}

[[noreturn]] void Fail(const std::string& file, VP8StatusCode status) {
  throw TextureError(file, std::string("the WebP picture is broken (libwebp: ") + StatusText(status) + ")");
}

WebPBitstreamFeatures ReadFeatures(const std::uint8_t* data, std::size_t size, const std::string& file) {
  WebPBitstreamFeatures features{};
  const VP8StatusCode status = WebPGetFeatures(data, size, &features);
  if (status != VP8_STATUS_OK) Fail(file, status);
  return features;
}

// The file goes to libwebp's incremental decoder a slice at a time, so a
// decode can be stopped and watched between slices; the pixels are the same
// as WebPDecode's. Fed the whole file and still wanting more, it has met
// the file's end: WebPDecode's "not enough data".
constexpr std::size_t kSliceBytes = 256 * 1024;

VP8StatusCode DecodeInSlices(const std::uint8_t* data, std::size_t size, WebPDecoderConfig& config,
                             int height) {
  WebPIDecoder* decoder = WebPIDecode(nullptr, 0, &config);
  if (decoder == nullptr) return VP8_STATUS_OUT_OF_MEMORY;
  VP8StatusCode status = VP8_STATUS_SUSPENDED;
  bool stopped = false;
  for (std::size_t fed = 0; status == VP8_STATUS_SUSPENDED && fed < size && !stopped;) {
    fed = std::min(size, fed + kSliceBytes);
    status = WebPIUpdate(decoder, data, fed);
    int rows = 0;
    WebPIDecGetRGB(decoder, &rows, nullptr, nullptr, nullptr);
    stopped = !KeepDecoding(rows, height);
  }
  WebPIDelete(decoder);
  if (stopped) {
    WebPFreeDecBuffer(&config.output);
    throw DecodeStopped();
  }
  return status == VP8_STATUS_SUSPENDED ? VP8_STATUS_NOT_ENOUGH_DATA : status;
}

}  // namespace

bool LooksLikeWebp(const std::uint8_t* data, std::size_t size) {
  // A RIFF container (its length in between) holding WebP.
  return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

PictureSize ReadWebpSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const WebPBitstreamFeatures features = ReadFeatures(data, size, file);
  return {features.width, features.height};
}

TextureImage DecodeWebp(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const WebPBitstreamFeatures features = ReadFeatures(data, size, file);
  if (features.has_animation) {
    throw TextureError(file, "the WebP file is an animation; texcube shows still pictures only");
  }
  // The file's length bounds nothing here: a lossless picture whose codes
  // each have one symbol spends no bits on a pixel, and a lossy one's skipped
  // macroblocks cost a fraction of a bit.
  const int channels = features.has_alpha ? 4 : 3;
  TextureImage image = NewTextureImage(features.width, features.height, channels, file);

  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) Fail(file, VP8_STATUS_INVALID_PARAM);
  // MODE_RGBA is straight alpha; the premultiplied one is MODE_rgbA.
  config.output.colorspace = features.has_alpha ? MODE_RGBA : MODE_RGB;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = image.texels.data();
  config.output.u.RGBA.stride = channels * features.width;
  config.output.u.RGBA.size = image.texels.size();
  config.options.flip = 1;  // libwebp writes the bottom row first, into our buffer
  const VP8StatusCode status = DecodeInSlices(data, size, config, features.height);
  WebPFreeDecBuffer(&config.output);  // nothing of ours: the memory is external
  if (status != VP8_STATUS_OK) Fail(file, status);
  return image;
}

}  // namespace texcube
