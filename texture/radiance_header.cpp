#include "texture/radiance_header.h"

#include <algorithm>
#include <string_view>

#include "texture/texture_error.h"

namespace texcube::radiance {
namespace {

constexpr std::string_view kMagics[] = {"#?RADIANCE\n", "#?RGBE\n"};
constexpr std::string_view kFormatKey = "FORMAT=";
constexpr std::string_view kRgbe = "32-bit_rle_rgbe";
constexpr std::string_view kXyze = "32-bit_rle_xyze";
constexpr std::int64_t kMostCount = 1'000'000'000;

// The lines of the text after the magic, one at a time.
class Lines {
 public:
  Lines(const std::uint8_t* data, std::size_t size, std::size_t at)
      : text_(reinterpret_cast<const char*>(data), size), at_(at) {}

  // The next line without its newline; false when no newline is left.
  bool Next(std::string_view& line) {
    const std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) return false;
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    return true;
  }
  std::size_t at() const { return at_; }

 private:
  std::string_view text_;
  std::size_t at_;
};

// A line as a message quotes it: at most 40 characters, unprintable ones as '?'.
std::string Quoted(std::string_view line) {
  std::string text(line.substr(0, 40));
  for (char& c : text) {
    if (c < ' ' || c > '~') c = '?';
  }
  return "\"" + text + (line.size() > 40 ? "...\"" : "\"");
}

void CheckFormat(std::string_view line, const std::string& file) {
  if (line.substr(0, kFormatKey.size()) != kFormatKey) return;
  const std::string_view format = line.substr(kFormatKey.size());
  if (format == kRgbe) return;
  if (format == kXyze) {
    throw TextureError(file, "the Radiance picture holds CIE XYZ pixels (FORMAT=32-bit_rle_xyze), "
                             "which texcube does not read; only 32-bit_rle_rgbe");
  }
  throw TextureError(file, "the Radiance picture's FORMAT is " + Quoted(format) +
                               ", not 32-bit_rle_rgbe");
}

// One axis of the resolution line: "-Y 480 " and the like.
struct Axis {
  char sign = 0;
  char name = 0;
  std::int64_t count = 0;
};

// Reads "<sign><axis> <count>" at line[at...], moving at past it. A count
// stops at a billion, over every limit already, so that the layout's
// products cannot overflow.
bool ReadAxis(std::string_view line, std::size_t& at, Axis& axis) {
  if (line.size() < at + 4) return false;
  axis.sign = line[at];
  axis.name = line[at + 1];
  if ((axis.sign != '-' && axis.sign != '+') || (axis.name != 'X' && axis.name != 'Y')) return false;
  if (line[at + 2] != ' ') return false;
  at += 3;
  const std::size_t digits = at;
  axis.count = 0;
  for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    axis.count = std::min<std::int64_t>(axis.count * 10 + (line[at] - '0'), kMostCount);
  }
  return at > digits;
}

// The image index of scanline s's pixel i is linear in s and i; its
// steps follow from the axes.
Layout LayoutOf(const Axis& slow, const Axis& fast) {
  Layout l;
  const bool rows = slow.name == 'Y';
  l.height = rows ? slow.count : fast.count;
  l.width = rows ? fast.count : slow.count;
  l.scanlines = slow.count;
  l.scanline_length = fast.count;
  const Axis& x = rows ? fast : slow;
  const Axis& y = rows ? slow : fast;
  // +Y counts from the bottom, as the image's rows do.
  const std::int64_t x0 = x.sign == '+' ? 0 : l.width - 1;
  const std::int64_t y0 = y.sign == '+' ? 0 : l.height - 1;
  const std::int64_t x_step = x.sign == '+' ? 1 : -1;
  const std::int64_t y_step = y.sign == '+' ? l.width : -l.width;
  l.first = y0 * l.width + x0;
  l.scan_step = rows ? y_step : x_step;
  l.pixel_step = rows ? x_step : y_step;
  return l;
}

Layout ParseResolution(std::string_view line, const std::string& file) {
  Axis slow;
  Axis fast;
  std::size_t at = 0;
  const bool read = ReadAxis(line, at, slow) && at < line.size() && line[at++] == ' ' &&
                    ReadAxis(line, at, fast) && at == line.size() && slow.name != fast.name;
  if (!read) {
    throw TextureError(file, "the Radiance picture's resolution line " + Quoted(line) +
                                 " is not of the form \"-Y height +X width\"");
  }
  return LayoutOf(slow, fast);
}

}  // namespace

bool HasMagic(const std::uint8_t* data, std::size_t size) {
  const std::string_view start(reinterpret_cast<const char*>(data), size);
  for (const std::string_view magic : kMagics) {
    if (start.substr(0, magic.size()) == magic) return true;
  }
  return false;
}

Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (!HasMagic(data, size)) {
    throw TextureError(file, "the file does not start with \"#?RADIANCE\" or \"#?RGBE\"");
  }
  Lines lines(data, size, 0);
  std::string_view line;
  lines.Next(line);
  // Every header line is skipped (EXPOSURE and the like describe the
  // values; texcube shows them as stored) but FORMAT.
  while (true) {
    if (!lines.Next(line)) {
      throw TextureError(file, "the file is truncated: the Radiance header has no end (a blank line)");
    }
    if (line.empty()) break;
    CheckFormat(line, file);
  }
  if (!lines.Next(line)) {
    throw TextureError(file, "the file is truncated: it ends before the resolution line");
  }
  Header header;
  header.layout = ParseResolution(line, file);
  header.pixel_offset = lines.at();
  return header;
}

}  // namespace texcube::radiance
