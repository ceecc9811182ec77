#include "core/message_layout.h"

#include <cstddef>

namespace texcube {
namespace {

constexpr const char* kEllipsis = "...";
constexpr const char* kAfterReason = " - ";

bool InsideCharacter(const std::string& text, std::size_t at) {
  return at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::size_t BackToCharacter(const std::string& text, std::size_t at) {
  while (InsideCharacter(text, at)) --at;
  return at;
}

std::size_t OnToCharacter(const std::string& text, std::size_t at) {
  while (InsideCharacter(text, at)) ++at;
  return at;
}

// The largest n in [0, most] for which fits(n), fits being true up to some n
// and false after; -1 when not even fits(0). Halving, since every try
// measures a whole line.
template <typename Fits>
long LargestFitting(std::size_t most, Fits fits) {
  if (!fits(0)) return -1;
  std::size_t low = 0;  // fits
  std::size_t high = most + 1;  // the first that does not, as far as known
  while (high - low > 1) {
    const std::size_t mid = low + (high - low) / 2;
    (fits(mid) ? low : high) = mid;
  }
  return static_cast<long>(low);
}

std::string CutEnd(const std::string& text, int width, const TextWidth& measure) {
  if (measure(text) <= width) return text;
  const auto cut = [&](std::size_t keep) { return text.substr(0, BackToCharacter(text, keep)) + kEllipsis; };
  const long keep = LargestFitting(text.size(), [&](std::size_t n) { return measure(cut(n)) <= width; });
  return keep < 0 ? kEllipsis : cut(static_cast<std::size_t>(keep));
}

// The message's context with its path cut in the middle to fit: a third of
// what is kept from the front, the rest from the end, where the file's name is.
std::string ShortenPath(const Message& m, int width, const TextWidth& measure) {
  const std::string whole = m.Context();
  if (measure(whole) <= width) return whole;
  const std::string& path = m.path;
  const auto line = [&](std::size_t keep) {
    const std::size_t head = BackToCharacter(path, keep / 3);
    const std::size_t tail = OnToCharacter(path, path.size() - (keep - keep / 3));
    return m.before + path.substr(0, head) + kEllipsis + path.substr(tail) + m.after;
  };
  const long keep = path.empty() ? -1 : LargestFitting(path.size() - 1, [&](std::size_t n) {
    return measure(line(n)) <= width;
  });
  return keep < 0 ? CutEnd(whole, width, measure) : line(static_cast<std::size_t>(keep));
}

// text over two lines, broken after the last word that fits on the first
// (or inside a word longer than the line).
std::vector<std::string> Wrap(const std::string& text, int width, const TextWidth& measure) {
  std::size_t end = text.find(' ');
  std::size_t fitting = std::string::npos;
  for (; end != std::string::npos && measure(text.substr(0, end)) <= width; end = text.find(' ', end + 1)) {
    fitting = end;
  }
  if (fitting == std::string::npos) {
    const long keep = LargestFitting(text.size(), [&](std::size_t n) {
      return measure(text.substr(0, BackToCharacter(text, n))) <= width;
    });
    fitting = BackToCharacter(text, static_cast<std::size_t>(keep < 1 ? 1 : keep));
    return {text.substr(0, fitting), CutEnd(text.substr(fitting), width, measure)};
  }
  return {text.substr(0, fitting), CutEnd(text.substr(fitting + 1), width, measure)};
}

}  // namespace

std::vector<std::string> LayOutMessage(const Message& message, int width, const TextWidth& measure) {
  const std::string context = message.Context();
  if (message.reason.empty()) {
    if (measure(context) <= width) return {context};
    if (!message.path.empty()) return {ShortenPath(message, width, measure)};
    return Wrap(context, width, measure);
  }
  const std::string one = context.empty() ? message.reason : message.reason + kAfterReason + context;
  if (measure(one) <= width) return {one};
  if (measure(message.reason) > width) return Wrap(message.reason, width, measure);
  return {message.reason, ShortenPath(message, width, measure)};
}

}  // namespace texcube
