#include "texture/qvx_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

float LittleEndianFloat(const std::uint8_t* p) {
  const std::uint32_t bits = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                             (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void PutLittleEndianFloat(float value, std::uint8_t* p) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The shortest text that reads back as the same float: "0.4", "1e+09", "nan".
std::string FloatText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// width - 1 is exact in double for every float, so only the one rounding to
// an integer happens here; nearbyint uses the current mode, round to nearest
// with ties to even.
double PixelCount(float field) { return std::nearbyint(static_cast<double>(field) - 1.0) + 1.0; }

}  // namespace

QvxSize QvxImageSize(const QvxHeader& header, const std::string& file) {
  const float width = LittleEndianFloat(header.data());
  const float height = LittleEndianFloat(header.data() + 4);
  const std::string stated =
      "the QVX header gives width " + FloatText(width) + " and height " + FloatText(height);
  if (!std::isfinite(width) || !std::isfinite(height)) {
    throw TextureError(file, stated + ", which is not a size");
  }
  const double w = PixelCount(width);
  const double h = PixelCount(height);
  if (w < 1 || h < 1) {
    throw TextureError(file, stated + ", which is less than one pixel (" + FloatText(float(w)) +
                                 " x " + FloatText(float(h)) + " after rounding)");
  }
  // Clamped to 2^53 so that the conversion to an integer is defined; a size
  // that large is refused all the same.
  const auto clamp = [](double v) { return static_cast<std::int64_t>(std::fmin(v, 0x1p53)); };
  try {
    CheckTextureSize(clamp(w), clamp(h), file);
  } catch (const TextureError& error) {
    throw TextureError(file, stated + ": " + error.reason());
  }
  return {static_cast<int>(w), static_cast<int>(h)};
}

QvxHeader EncodeQvxHeader(const TextureImage& image) {
  QvxHeader header{};
  PutLittleEndianFloat(static_cast<float>(image.width), header.data());
  PutLittleEndianFloat(static_cast<float>(image.height), header.data() + 4);
  return header;
}

}  // namespace texcube
