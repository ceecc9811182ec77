// libFuzzer entry point for the text of a drop: any bytes must give either
// nothing or an absolute path without a NUL byte, and never crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/uri_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto path = texcube::FirstFileInUriList(text)) {
    if (path->empty() || (*path)[0] != '/' || path->find('\0') != std::string::npos ||
        path->size() > size) {
      std::abort();
    }
  }
  return 0;
}
