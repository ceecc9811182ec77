#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// SHA-256 of `bytes` as 64 lower-case hex digits, to compare decoded
// buffers with the hashes in the fixture table.
std::string Sha256Hex(const std::vector<std::uint8_t>& bytes);

}  // namespace texcube::testing
