/*
 * Compares the tail of a name with a suffix byte by byte, folding only A to Z.
 */
#include "files/name_suffix.h"

#include <cstddef>

namespace texcube {
namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
  // Without this test, the unsigned start would wrap around.
  if (name.size() < suffix.size()) return false;
  const std::size_t start = name.size() - suffix.size();
  for (std::size_t k = 0; k < suffix.size(); ++k) {
    if (FoldAscii(name[start + k]) != FoldAscii(suffix[k])) return false;
  }
  return true;
}

}  // namespace texcube
