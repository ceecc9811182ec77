#pragma once

#include <chrono>
#include <string>

#include "tests/app/x_tools.h"

namespace texcube::test {

// Drops data of type text/uri-list on the middle of a top-level window the
// way a file manager does: the XDND protocol (enter, position, status, drop,
// the selection transfer, finished) from a client window of our own.
// Returns an empty string once the target has said it finished, or what went
// wrong (no XdndAware window, drop refused, timeout).
std::string DropUriList(WindowId window, const std::string& uri_list,
                        std::chrono::milliseconds timeout, const std::string& display = "");

}  // namespace texcube::test
