// Our TGA reader through the viewer's file path: every type, depth, origin
// and packing built by hand and compared byte for byte with PIL's decode,
// the alpha rules PIL does not follow stated by hand, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/allocation_counter.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tga_builder.h"
#include "tests/texture/same_as_pil.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::Noise;
using testing::TempDir;
using testing::TgaParts;

constexpr std::uint16_t kWidth = 7;  // odd, so no row is a multiple of four bytes
constexpr std::uint16_t kHeight = 5;

// A 7 x 5 picture of noise, pixel_bits a pixel (a map index for type 1).
TgaParts Noisy(std::uint8_t type, std::uint8_t pixel_bits, std::uint8_t descriptor, std::uint32_t seed) {
  TgaParts p;
  p.image_type = type;
  p.width = kWidth;
  p.height = kHeight;
  p.pixel_bits = pixel_bits;
  p.descriptor = descriptor;
  p.pixels = Noise(std::size_t{kWidth} * kHeight * ((pixel_bits + 7u) / 8u), seed);
  return p;
}

// Type 1 with a map of entry_bits entries starting at index 3; every pixel
// indexes an entry.
TgaParts Mapped(std::uint8_t entry_bits, std::uint8_t descriptor, std::uint32_t seed) {
  TgaParts p = Noisy(1, 8, descriptor, seed);
  p.map_type = 1;
  p.map_first = 3;
  p.map_length = 20;
  p.map_entry_bits = entry_bits;
  p.map = Noise(std::size_t{20} * ((entry_bits + 7u) / 8u), seed + 1);
  for (std::uint8_t& index : p.pixels) index = static_cast<std::uint8_t>(3 + index % 20);
  return p;
}

// The same picture in run-length packets, with runs to pack; each row
// packed alone (as PIL needs) or packets crossing rows.
TgaParts Packed(TgaParts p, bool by_row = true) {
  const std::size_t bytes = (p.pixel_bits + 7u) / 8u;
  for (std::size_t k = 0; k + 3 * bytes <= p.pixels.size(); k += 5 * bytes) {
    for (std::size_t r = 1; r < 3; ++r) std::copy_n(&p.pixels[k], bytes, &p.pixels[k + r * bytes]);
  }
  p.pixels = testing::TgaRlePackets(p.pixels, bytes, by_row ? p.width : 0);
  p.image_type |= 8;
  return p;
}

struct Fixture {
  std::string name;
  TgaParts parts;
};

void ExpectSameAsPil(const std::vector<Fixture>& fixtures) {
  std::vector<testing::PictureFixture> files;
  for (const Fixture& f : fixtures) files.push_back({f.name, testing::BuildTga(f.parts)});
  testing::ExpectSameAsPil(files);
}

TEST(TgaDecoder, EveryTypeDepthAndOriginMatchesPil) {
  std::vector<Fixture> fixtures = {
      {"rgb24.tga", Noisy(2, 24, 0, 1)},
      {"rgb24-top.tga", Noisy(2, 24, 0x20, 2)},
      {"rgb24-right-to-left.tga", Noisy(2, 24, 0x10, 3)},
      {"rgb24-top-right-to-left.tga", Noisy(2, 24, 0x30, 4)},
      {"rgba32.tga", Noisy(2, 32, 8, 5)},
      {"rgba32-top.tga", Noisy(2, 32, 0x28, 6)},
      {"rgb16.tga", Noisy(2, 16, 0, 7)},
      {"grey8.tga", Noisy(3, 8, 0, 8)},
      {"grey-alpha16.tga", Noisy(3, 16, 8, 9)},
      {"mapped24.tga", Mapped(24, 0, 10)},
  };
  const std::size_t plain = fixtures.size();
  for (std::size_t i = 0; i < plain; ++i) {
    fixtures.push_back({"rle-" + fixtures[i].name, Packed(fixtures[i].parts)});
  }
  TgaParts with_id = Noisy(2, 24, 0, 20);
  with_id.id = {'t', 'e', 'x', 't'};
  fixtures.push_back({"with-id.tga", with_id});
  ExpectSameAsPil(fixtures);
}

// The true-colour picture of a colour-mapped one: each index replaced by
// its entry.
TgaParts LookedUp(const TgaParts& mapped) {
  TgaParts colour = mapped;
  colour.image_type = 2;
  colour.map_type = 0;
  colour.map_first = colour.map_length = colour.map_entry_bits = 0;
  colour.map.clear();
  colour.pixel_bits = mapped.map_entry_bits;
  const std::size_t bytes = mapped.map_entry_bits / 8u;
  colour.pixels.clear();
  for (const std::uint8_t index : mapped.pixels) {
    const auto entry = mapped.map.begin() + static_cast<std::ptrdiff_t>(bytes * (index - mapped.map_first));
    colour.pixels.insert(colour.pixels.end(), entry, entry + static_cast<std::ptrdiff_t>(bytes));
  }
  return colour;
}

TextureImage Read(const TempDir& dir, const std::string& name, const TgaParts& parts) {
  return ReadTextureFile(dir.Write(name, testing::BuildTga(parts)));
}

// What PIL does not read, against what it does: 15-bit pixels are 16-bit
// ones without the attribute bit, packets may cross rows, a map's entries
// are true-colour pixels.
// That bit, and a 32-bit pixel's fourth byte, are alpha only when the
// descriptor counts alpha bits; a map index the map does not reach is black
// and see-through.
TEST(TgaDecoder, AlphaFollowsTheDescriptorsAlphaBits) {
  TempDir dir;
  const TgaParts rgb16 = Noisy(2, 16, 0, 30);
  TgaParts rgb15 = rgb16;
  rgb15.pixel_bits = 15;
  EXPECT_EQ(Read(dir, "15.tga", rgb15).texels, Read(dir, "16.tga", rgb16).texels);
  const TgaParts rows_apart = Packed(Noisy(2, 24, 0x20, 33));
  const TgaParts crossing = Packed(Noisy(2, 24, 0x20, 33), false);
  ASSERT_NE(rows_apart.pixels, crossing.pixels);
  EXPECT_EQ(Read(dir, "crossing.tga", crossing).texels, Read(dir, "apart.tga", rows_apart).texels);
  for (const TgaParts& mapped : {Mapped(16, 0, 14), Mapped(32, 8, 15)}) {
    const TextureImage image = Read(dir, "mapped.tga", mapped);
    const TextureImage expected = Read(dir, "looked-up.tga", LookedUp(mapped));
    EXPECT_EQ(image.channels, expected.channels) << int{mapped.map_entry_bits};
    EXPECT_EQ(image.texels, expected.texels) << int{mapped.map_entry_bits};
  }

  TgaParts attribute = Noisy(2, 16, 1, 31);
  attribute.width = 2;
  attribute.height = 1;
  attribute.pixels = {0x1F, 0x80, 0x00, 0x7C};  // blue with the bit, red without
  const TextureImage alpha16 = Read(dir, "a16.tga", attribute);
  EXPECT_EQ(alpha16.channels, 4);
  EXPECT_EQ(alpha16.texels, (Bytes{0, 0, 255, 255, 255, 0, 0, 0}));

  TgaParts padded = attribute;
  padded.pixel_bits = 32;
  padded.descriptor = 0;
  padded.pixels = {1, 2, 3, 0, 4, 5, 6, 0};
  const TextureImage rgb32 = Read(dir, "x32.tga", padded);
  EXPECT_EQ(rgb32.channels, 3);
  EXPECT_EQ(rgb32.texels, (Bytes{3, 2, 1, 6, 5, 4}));

  TgaParts mapped = Mapped(32, 8, 32);
  mapped.width = 2;
  mapped.height = 1;
  mapped.map_first = 1;
  mapped.map_length = 1;
  mapped.map = {10, 20, 30, 40};
  mapped.pixels = {1, 0};
  EXPECT_EQ(Read(dir, "reach.tga", mapped).texels, (Bytes{30, 20, 10, 40, 0, 0, 0, 0}));
}

TEST(TgaDecoder, BrokenAndLyingFilesAreRefusedBeforeAllocating) {
  const Bytes plain = testing::BuildTga(Noisy(2, 24, 0, 40));
  const Bytes packed = testing::BuildTga(Packed(Noisy(2, 24, 0, 41)));
  TgaParts lying = Noisy(2, 24, 0, 42);
  lying.width = 32768;
  lying.height = 8192;
  TgaParts lying_rle = Packed(lying);
  lying_rle.width = 32768;
  lying_rle.height = 8192;
  TgaParts wide = lying;
  wide.width = 40000;
  wide.height = 1;
  TgaParts bad_type = Noisy(2, 24, 0, 43);
  bad_type.image_type = 5;
  TgaParts bad_depth = Noisy(2, 8, 0, 44);
  TgaParts no_map = Noisy(1, 8, 0, 45);
  TgaParts short_map = Mapped(24, 0, 46);
  short_map.map.resize(10);
  short_map.pixels.clear();
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<const char*> words;
  } const cases[] = {
      {"cut.tga", testing::WithoutLast(plain, 1), {"truncated", "7 x 5 pixels need 105 bytes", "only 104"}},
      {"cut-rle.tga", testing::WithoutLast(packed, 10), {"truncated", "run-length packets end in row"}},
      {"header.tga", Bytes(plain.begin(), plain.begin() + 17), {"truncated", "18 bytes"}},
      {"lying.tga", testing::BuildTga(lying), {"truncated", "32768 x 8192 pixels need"}},
      {"lying-rle.tga", testing::BuildTga(lying_rle), {"truncated", "32768 x 8192 pixels need at least"}},
      {"wide.tga", testing::BuildTga(wide), {"40000 x 1", "that texcube accepts"}},
      {"type.tga", testing::BuildTga(bad_type), {"image type 5"}},
      {"depth.tga", testing::BuildTga(bad_depth), {"8 bits a pixel", "15, 16, 24 or 32"}},
      {"nomap.tga", testing::BuildTga(no_map), {"no colour map"}},
      {"shortmap.tga", testing::BuildTga(short_map), {"truncated", "colour map need 60 bytes"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    test::ResetLargestAllocation();
    const std::string reason = testing::RefusalReason(dir, c.name, c.bytes);
    for (const char* word : c.words) EXPECT_NE(reason.find(word), std::string::npos) << c.name << ": " << reason;
    EXPECT_LT(test::LargestAllocation(), std::size_t{1} << 16) << c.name;
  }
  // Without the name a header that is no TGA one is no picture at all.
  EXPECT_NE(testing::RefusalReason(dir, "type.bin", testing::BuildTga(bad_type)).find("not a picture"), std::string::npos);
}

}  // namespace
}  // namespace texcube
