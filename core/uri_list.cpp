/*
 * Walks the list line by line and returns the first local path a line yields, so a bad line is
 * skipped and does not end the search. LocalPath sorts out comments, bare paths and file URIs, and
 * hands only the path part of a URI to PercentDecode.
 */
#include "core/uri_list.h"

#include <cstddef>

namespace texcube {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(const std::string& text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\0') return std::nullopt;  // would cut the path short at open()
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" at its end is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // %2F gives 2 * 16 + 15 = 47, a slash.
    const int byte = high * 16 + low;
    if (byte == 0) return std::nullopt;
    decoded += static_cast<char>(byte);
    i += 2;
  }
  return decoded;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// One line of the list as a local path, or nothing.
std::optional<std::string> LocalPath(const std::string& line) {
  if (line.empty() || line[0] == '#') return std::nullopt;
  // A bare path is not decoded, so a % in it stays as it is.
  if (line[0] == '/') return line.find('\0') == std::string::npos ? std::optional(line) : std::nullopt;
  // The scheme is case-insensitive; "file:" alone, without "//", names no host.
  std::string scheme = line.substr(0, 7);
  for (char& c : scheme) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (scheme != "file://") return std::nullopt;
  std::string rest = line.substr(7);
  // Erases the nine letters of localhost but keeps the slash, so the rest is still an absolute
  // path.
  if (StartsWith(rest, "localhost/")) rest.erase(0, 9);
  if (rest.empty() || rest[0] != '/') return std::nullopt;  // another host's file
  auto path = PercentDecode(rest);
  if (!path || *path == "/") return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::string> FirstFileInUriList(const std::string& uri_list) {
  std::size_t start = 0;
  while (start < uri_list.size()) {
    std::size_t end = uri_list.find('\n', start);
    if (end == std::string::npos) end = uri_list.size();
    std::string line = uri_list.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto path = LocalPath(line)) return path;
    // After a last line without a newline this is size + 1, which still ends the loop.
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace texcube
