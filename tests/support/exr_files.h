#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// OpenEXR files written in memory by the library's own API.
enum class ExrType { kHalf, kFloat, kUint };
enum class ExrCompression { kNone, kZip, kPiz };

struct ExrChannel {
  std::string name;
  ExrType type = ExrType::kHalf;
};

struct ExrParts {
  int width = 0;
  int height = 0;
  int min_x = 0;  // where the data window starts
  int min_y = 0;
  std::vector<ExrChannel> channels;
  // Each pixel's channels in the order above, the top row first; cast to
  // the channel's type as written.
  std::vector<float> values;
  ExrCompression compression = ExrCompression::kZip;
  bool tiled = false;
  int tile_side = 16;
};

std::vector<std::uint8_t> WriteExr(const ExrParts& parts);

// A file of two parts, first then second.
std::vector<std::uint8_t> WriteTwoPartExr(const ExrParts& first, const ExrParts& second);

}  // namespace texcube::testing
