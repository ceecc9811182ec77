/*
 * Reads whole files through stream buffers, which keep whitespace as it is.
 */
#include "tests/support/file_contents.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace texcube::testing {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  // After a failed open this adds nothing, which yields the empty string.
  text << in.rdbuf();
  return text.str();
}

}  // namespace texcube::testing
