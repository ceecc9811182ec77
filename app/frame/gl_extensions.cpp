/*
 * Finds a whole word in a space-separated list by substring search, stepping past partial hits.
 */
#include "app/frame/gl_extensions.h"

#include <cstring>

namespace texcube {

bool HasExtension(const char* extension_list, const char* name) {
  if (extension_list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  if (length == 0) return false;
  for (const char* p = std::strstr(extension_list, name); p != nullptr;
       p = std::strstr(p + 1, name)) {
    // Testing for the list's start first keeps p[-1] from reading before it.
    const bool starts_word = p == extension_list || p[-1] == ' ';
    const bool ends_word = p[length] == ' ' || p[length] == '\0';
    if (starts_word && ends_word) return true;
  }
  return false;
}

}  // namespace texcube
