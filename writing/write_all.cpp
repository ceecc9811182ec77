/*
 * Pushes a buffer through write(2) until nothing is left or an error ends it.
 */
#include "writing/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace texcube {

int WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return ENOSPC;
    // If 300 of 1000 bytes went out, the next call offers the other 700.
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return 0;
}

}  // namespace texcube
