#pragma once

#include <cstddef>
#include <string>

namespace texcube {

// A paragraph of the usage texts broken at spaces into lines of at most
// width characters (a longer word stands on its own line), each ending in a
// newline: the format lists they name grow with the format table.
inline std::string Wrapped(const std::string& paragraph, std::size_t width = 79) {
  std::string out;
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t end = paragraph.find(' ', at);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    at = end + 1;
  }
  if (!line.empty()) out += line + "\n";
  return out;
}

}  // namespace texcube
