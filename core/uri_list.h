#pragma once

#include <optional>
#include <string>

namespace texcube {

// The local path of the first file in a text/uri-list, as a file manager
// sends it with a drop: lines separated by CR LF (or LF alone), '#' lines
// being comments. Takes file:///path and file://localhost/path with their
// %XX escapes decoded, and bare absolute paths (some toolkits hand the list
// over already decoded). Skips other schemes, other hosts and URIs whose
// escapes are broken or decode to a NUL byte. Nothing when no line names a
// local file. The text comes from outside the program: any bytes are safe.
std::optional<std::string> FirstFileInUriList(const std::string& uri_list);

}  // namespace texcube
