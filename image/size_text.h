#pragma once

#include <cstdint>
#include <string>

namespace texcube {

// "W x H", the way every message about a picture's size writes it.
std::string SizeText(std::int64_t width, std::int64_t height);

}  // namespace texcube
