#pragma once

#include <cstddef>

namespace texcube {

// Writes all size bytes to fd, going on after short writes and interrupted
// calls. Returns 0, or the errno of the failure; a write that takes nothing
// without an error (a full device) counts as ENOSPC.
int WriteAll(int fd, const void* data, std::size_t size);

}  // namespace texcube
