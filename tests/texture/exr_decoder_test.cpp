// OpenEXR pictures through the viewer's file path, each written by the
// library's own API: half, float and uint channels, scanlines and tiles,
// RGB(A) and Y(A), the plain layer among others; what a file without one
// is told; a multi-part file's first part; and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "image/tone_map.h"
#include "tests/support/exr_files.h"
#include "tests/support/temp_dir.h"
#include "tests/texture/same_as_pil.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ExrChannel;
using testing::ExrCompression;
using testing::ExrParts;
using testing::ExrType;
using testing::TempDir;

constexpr int kWidth = 37;   // no whole number of tiles or chunks either way
constexpr int kHeight = 23;

// A value a channel of type holds exactly: eighths for half, integers for
// uint, any float for float.
float ValueFor(ExrType type, std::size_t pixel, std::size_t channel) {
  const auto k = static_cast<float>((pixel * 7 + channel * 3) % 97);
  if (type == ExrType::kUint) return k * 11.0f;
  if (type == ExrType::kHalf) return k / 8.0f - 2.0f;
  return k * 0.1f + 1e-3f * static_cast<float>(pixel);
}

ExrParts Picture(std::vector<ExrChannel> channels, ExrCompression compression, bool tiled,
                 int width = kWidth, int height = kHeight) {
  ExrParts p;
  p.width = width;
  p.height = height;
  p.channels = std::move(channels);
  p.compression = compression;
  p.tiled = tiled;
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  for (std::size_t i = 0; i < pixels; ++i) {
    for (std::size_t c = 0; c < p.channels.size(); ++c) p.values.push_back(ValueFor(p.channels[c].type, i, c));
  }
  return p;
}

float Value(const ExrParts& p, std::size_t pixel, const std::string& name) {
  for (std::size_t c = 0; c < p.channels.size(); ++c) {
    if (p.channels[c].name == name) return p.values[pixel * p.channels.size() + c];
  }
  ADD_FAILURE() << "no channel " << name;
  return 0;
}

// What the image should hold: R, G, B (or Y thrice) and A, bottom row first.
std::vector<float> Expected(const ExrParts& p, bool grey, bool alpha) {
  std::vector<float> values;
  for (int y = p.height - 1; y >= 0; --y) {
    for (int x = 0; x < p.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * p.width + x;
      for (const char* name : {"R", "G", "B"}) values.push_back(Value(p, i, grey ? "Y" : name));
      if (alpha) values.push_back(Value(p, i, "A"));
    }
  }
  return values;
}

TEST(ExrDecoder, EveryTypeStorageAndPlainLayerGivesItsValues) {
  constexpr ExrType kHalf = ExrType::kHalf;
  constexpr ExrType kFloat = ExrType::kFloat;
  constexpr ExrType kUint = ExrType::kUint;
  struct Case {
    const char* name;
    ExrParts parts;
    bool grey;
    bool alpha;
    const char* pixel_format;
  };
  ExrParts placed = Picture({{"R", kHalf}, {"G", kHalf}, {"B", kHalf}}, ExrCompression::kZip, false);
  placed.min_x = -5;
  placed.min_y = 7;
  const std::vector<Case> cases = {
      {"rgba-half-zip", Picture({{"R", kHalf}, {"G", kHalf}, {"B", kHalf}, {"A", kHalf}}, ExrCompression::kZip, false),
       false, true, "RGBA half"},
      {"rgb-float-piz-tiled", Picture({{"R", kFloat}, {"G", kFloat}, {"B", kFloat}}, ExrCompression::kPiz, true),
       false, false, "RGB float"},
      {"y-uint-none", Picture({{"Y", kUint}}, ExrCompression::kNone, false), true, false, "Y uint"},
      {"ya-half-zip-tiled", Picture({{"Y", kHalf}, {"A", kHalf}}, ExrCompression::kZip, true), true, true, "YA half"},
      {"rgb-among-layers",
       Picture({{"R", kHalf}, {"G", kHalf}, {"B", kHalf}, {"Z", kFloat}, {"diffuse.R", kHalf}}, ExrCompression::kPiz,
               false),
       false, false, "RGB half"},
      {"mixed-types", Picture({{"R", kHalf}, {"G", kHalf}, {"B", kHalf}, {"A", kFloat}}, ExrCompression::kNone, true),
       false, true, "R half, G half, B half, A float"},
      {"window-off-origin", placed, false, false, "RGB half"},
      // Big enough for the texels to be made behind the decode.
      {"big", Picture({{"R", kHalf}, {"G", kHalf}, {"B", kHalf}}, ExrCompression::kZip, true, 400, 300), false,
       false, "RGB half"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextureImage image = ReadTextureFile(dir.Write(std::string(c.name) + ".exr", testing::WriteExr(c.parts)));
    ASSERT_TRUE(image.is_hdr());
    EXPECT_EQ(image.width, c.parts.width);
    EXPECT_EQ(image.height, c.parts.height);
    EXPECT_EQ(image.channels, c.alpha ? 4 : 3);
    const std::vector<float> expected = Expected(c.parts, c.grey, c.alpha);
    EXPECT_EQ(*image.hdr, expected);
    EXPECT_EQ(image.texels, ToneMapped(expected, image.channels, 0));
    EXPECT_EQ(image.format, "OpenEXR");
    EXPECT_EQ(image.pixel_format, c.pixel_format);
    EXPECT_EQ(image.mip_levels, 1);
  }
}

TEST(ExrDecoder, AFileWithoutAPlainLayerIsToldWhichChannelsItHas) {
  TempDir dir;
  const ExrParts layered = Picture({{"diffuse.R", ExrType::kHalf}, {"diffuse.G", ExrType::kHalf},
                                    {"diffuse.B", ExrType::kHalf}, {"Z", ExrType::kFloat}},
                                   ExrCompression::kZip, false);
  EXPECT_EQ(testing::RefusalReason(dir, "layered.exr", testing::WriteExr(layered)),
            "the OpenEXR picture has no plain R, G, B or Y channels to show; its channels are "
            "Z, diffuse.B, diffuse.G, diffuse.R");
  std::vector<ExrChannel> many;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "R", "G"}) {
    many.push_back({name, ExrType::kHalf});
  }
  EXPECT_EQ(testing::RefusalReason(dir, "many.exr", testing::WriteExr(Picture(many, ExrCompression::kZip, false))),
            "the OpenEXR picture has no plain R, G, B or Y channels to show; its channels are "
            "G, R, a, b, c, d, e, f and 5 more");
}

TEST(ExrDecoder, AMultiPartFileShowsItsFirstPart) {
  const ExrParts first = Picture({{"R", ExrType::kHalf}, {"G", ExrType::kHalf}, {"B", ExrType::kHalf}},
                                 ExrCompression::kZip, false);
  ExrParts second = Picture({{"Y", ExrType::kFloat}}, ExrCompression::kNone, true);
  second.width = 5;
  second.height = 3;
  second.values.resize(15, 9.0f);
  TempDir dir;
  const TextureImage image = ReadTextureFile(dir.Write("parts.exr", testing::WriteTwoPartExr(first, second)));
  EXPECT_EQ(image.width, kWidth);
  EXPECT_EQ(*image.hdr, Expected(first, false, false));
}

// The file with the 32-bit value at offset past an attribute's name and
// type (its size is at 0, its value from 4 on) set to value.
Bytes WithU32(Bytes exr, const char* name, const char* type, std::size_t offset, std::uint32_t value) {
  const std::string key = std::string(name) + '\0' + type + '\0';
  const auto at = std::search(exr.begin(), exr.end(), key.begin(), key.end());
  EXPECT_NE(at, exr.end()) << name;
  std::memcpy(&*at + key.size() + offset, &value, sizeof value);
  return exr;
}

// The data window (from 0, 0 as written) restated to end at max.
Bytes Restated(const Bytes& exr, std::uint32_t max_x, std::uint32_t max_y) {
  return WithU32(WithU32(exr, "dataWindow", "box2i", 12, max_x), "dataWindow", "box2i", 16, max_y);
}

TEST(ExrDecoder, BrokenAndLyingFilesAreRefusedBeforeAllocating) {
  const Bytes rgb = testing::WriteExr(
      Picture({{"R", ExrType::kHalf}, {"G", ExrType::kHalf}, {"B", ExrType::kHalf}}, ExrCompression::kZip, false));
  const Bytes tiled = testing::WriteExr(
      Picture({{"R", ExrType::kHalf}, {"G", ExrType::kHalf}, {"B", ExrType::kHalf}}, ExrCompression::kNone, true));
  ExrParts wide = Picture({{"Y", ExrType::kHalf}}, ExrCompression::kZip, false);
  wide.width = 40000;
  wide.height = 1;
  wide.values.assign(40000, 1.0f);
  const Bytes parts = testing::WriteTwoPartExr(
      Picture({{"R", ExrType::kHalf}, {"G", ExrType::kHalf}, {"B", ExrType::kHalf}}, ExrCompression::kZip, false),
      Picture({{"Y", ExrType::kHalf}}, ExrCompression::kZip, false));
  Bytes broken = rgb;
  for (std::size_t k = broken.size() - 40; k < broken.size(); ++k) broken[k] ^= 0x5A;
  // The library's own buffer for a chunk's rows is allowed.
  testing::ExpectRefusals({
      {"cut.exr", Bytes(rgb.begin(), rgb.begin() + static_cast<std::ptrdiff_t>(rgb.size() / 2)),
       {"the OpenEXR picture is broken (OpenEXR: the file ends before the data it points to)"}},
      {"cut-tiled.exr", testing::WithoutLast(tiled, 30), {"the OpenEXR picture is broken (OpenEXR: "}},
      {"header.exr", Bytes(rgb.begin(), rgb.begin() + 30), {"the OpenEXR picture is broken (OpenEXR: "}},
      {"garbled.exr", broken, {"the OpenEXR picture is broken (OpenEXR: Data decompression (zlib) failed.)"}},
      {"lying.exr", Restated(rgb, 16383, 16383), {"truncated", "1024 chunks need more offsets"}},
      {"lying-tiled.exr", Restated(tiled, 16383, 16383), {"truncated", "1048576 chunks need more offsets"}},
      {"huge.exr", Restated(rgb, 30000, 30000), {"30001 x 30001", "that texcube accepts"}},
      {"long-name.exr", WithU32(rgb, "name", "string", 0, 0x7FFFFFF0), {"truncated", "\"name\" needs 2147483632"}},
      {"tiles.exr", WithU32(WithU32(tiled, "tiles", "tiledesc", 4, 40000), "tiles", "tiledesc", 8, 40000),
       {"tiles of 40000 x 40000 pixels do not fit its 37 x 23"}},
      {"chunks.exr", WithU32(parts, "chunkCount", "int", 4, 0x7FFFFFFF), {"2147483647 chunks"}},
      {"wide.exr", testing::WriteExr(wide), {"40000 x 1", "that texcube accepts"}},
  }, std::size_t{1} << 22);
}

}  // namespace
}  // namespace texcube
