/*
 * Turns rows of stored GPU texels into the 8-bit texels of a texture image, whose first row is the
 * bottom one. ReadTexels takes one path for the whole picture: a plain copy, bytes rearranged,
 * packed words split by their masks, or halves and floats gathered in a buffer of their own. That
 * buffer is tone-mapped into the 8-bit texels and then handed to the image, so both come from the
 * same values.
 */
#include "texture/texel_layout.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "image/tone_map.h"
#include "texture/decode_watch.h"
#include "texture/half_float.h"
#include "texture/image_limits.h"

namespace texcube {
namespace {

// Holds when the stored bytes are already the output, so that a row can be copied whole: R, G, B,
// A bytes with sources 0, 1, 2, 3, or three components without alpha. B, G, R order or an unused
// fourth byte fails it.
bool StoredAsTexels(const TexelLayout& layout) {
  if (layout.type != TexelLayout::Type::kByte || layout.components != layout.channels()) return false;
  for (int c = 0; c < layout.channels(); ++c) {
    if (layout.source[static_cast<std::size_t>(c)] != c) return false;
  }
  return true;
}

// Component k of a texel, as R, G, B and A read it.
float Component(const std::uint8_t* texel, const TexelLayout& layout, int k) {
  // Four bytes hold the wider of the two types read here, and the copy avoids reading a float from
  // an unaligned address. A half is put together low byte first, while a float is taken in the
  // machine's own byte order.
  std::uint8_t bytes[4];
  const std::size_t size = layout.component_bytes();
  std::memcpy(bytes, texel + static_cast<std::size_t>(k) * size, size);
  if (layout.swap_bytes) std::reverse(bytes, bytes + size);
  if (layout.type == TexelLayout::Type::kHalf) {
    return HalfToFloat(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
  }
  float value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The source of channel c: grey spreads its one component to R, G and B.
int SourceOf(const TexelLayout& layout, int c) { return layout.source[static_cast<std::size_t>(c)]; }

void ReadByteRow(const std::uint8_t* src, const TexelLayout& layout, std::size_t width, std::uint8_t* dst) {
  const std::size_t stride = layout.texel_bytes();
  const int channels = layout.channels();
  for (std::size_t x = 0; x < width; ++x, src += stride) {
    for (int c = 0; c < channels; ++c) *dst++ = SourceOf(layout, c) < 0 ? 0 : src[SourceOf(layout, c)];
  }
}

// The bits under mask of word, scaled to 0..255.
std::uint8_t Scaled(std::uint32_t word, std::uint32_t mask) {
  // An absent channel has mask 0; without this return the search for the lowest set bit would
  // never end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const std::uint64_t most = mask >> shift;
  const std::uint64_t value = (word & mask) >> shift;
  // Adding half of most rounds to nearest: five bits holding 16 give (4080 + 15) / 31 = 132. The
  // product is 64-bit because a wide mask times 255 would overflow 32.
  return static_cast<std::uint8_t>((value * 255 + most / 2) / most);
}

void ReadPackedRow(const std::uint8_t* src, const TexelLayout& layout, std::size_t width, std::uint8_t* dst) {
  const std::size_t stride = layout.texel_bytes();
  const std::size_t channels = static_cast<std::size_t>(layout.channels());
  for (std::size_t x = 0; x < width; ++x, src += stride) {
    std::uint32_t word = 0;
    // The word has 32 bits, so a packed texel may have at most four bytes.
    for (std::size_t k = 0; k < stride; ++k) word |= std::uint32_t{src[k]} << (8 * k);
    for (std::size_t c = 0; c < channels; ++c) *dst++ = Scaled(word, layout.masks[c]);
  }
}

void ReadFloatRow(const std::uint8_t* src, const TexelLayout& layout, std::size_t width, float* dst) {
  const std::size_t stride = layout.texel_bytes();
  const int channels = layout.channels();
  for (std::size_t x = 0; x < width; ++x, src += stride) {
    for (int c = 0; c < channels; ++c) {
      *dst++ = SourceOf(layout, c) < 0 ? 0.0f : Component(src, layout, SourceOf(layout, c));
    }
  }
}

}  // namespace

TextureImage ReadTexels(const std::uint8_t* data, const TexelLayout& layout, int width, int height,
                        std::size_t row_bytes, bool first_row_on_top, const std::string& file) {
  const bool bytes = layout.type != TexelLayout::Type::kHalf && layout.type != TexelLayout::Type::kFloat;
  TextureImage image = NewTextureImage(width, height, layout.channels(), file);
  const std::size_t w = static_cast<std::size_t>(width);
  const std::size_t h = static_cast<std::size_t>(height);
  const std::size_t out_row = w * static_cast<std::size_t>(layout.channels());
  std::vector<float> values(bytes ? 0 : out_row * h);
  const bool as_stored = StoredAsTexels(layout);
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* src = data + y * row_bytes;
    // Flips a picture stored from the top: of 4 rows, row 0 goes to 3 and row 3 to 0.
    const std::size_t at = first_row_on_top ? h - 1 - y : y;
    if (as_stored) {
      std::memcpy(image.texels.data() + at * out_row, src, out_row);
    } else if (layout.type == TexelLayout::Type::kPacked) {
      ReadPackedRow(src, layout, w, image.texels.data() + at * out_row);
    } else if (bytes) {
      ReadByteRow(src, layout, w, image.texels.data() + at * out_row);
    } else {
      ReadFloatRow(src, layout, w, values.data() + at * out_row);
    }
    RowsDone(static_cast<std::int64_t>(y + 1), height);
  }
  if (!bytes) {
    // The tone mapping has to come before the move below, which empties values.
    ToneMap(values, layout.channels(), 0, image.texels);
    image.hdr = std::make_shared<const std::vector<float>>(std::move(values));
  }
  return image;
}

}  // namespace texcube
