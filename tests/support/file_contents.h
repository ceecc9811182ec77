#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texcube::testing {

// The whole file; throws when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// The whole file as text, or "" when it cannot be read: for logs that go
// into failure messages, where a missing log must not hide the failure.
std::string ReadText(const std::string& path);

}  // namespace texcube::testing
