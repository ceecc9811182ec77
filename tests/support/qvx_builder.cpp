/*
 * Builds a QVX file in memory, header first and pixels unchanged after it; the bits of each float
 * are shifted out lowest byte first, so the result doesn't depend on the machine's byte order.
 */
#include "tests/support/qvx_builder.h"

#include <cstring>

namespace texcube::testing {
namespace {

void PutFloat(float value, std::vector<std::uint8_t>& out) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> BuildQvx(float width, float height, const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint8_t> file;
  file.reserve(8 + pixels.size());
  PutFloat(width, file);
  PutFloat(height, file);
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

}  // namespace texcube::testing
