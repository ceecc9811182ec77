/*
 * Makes UTF-8 text showable in a Latin-1 font and counts its characters. ShownInLatin1 walks the
 * text one decoded sequence at a time, copying or escaping each.
 */
#include "core/latin1_text.h"

#include <cstdint>
#include <cstdio>

namespace texcube {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text[at] and its code
// point, or 0 when the bytes there are no UTF-8.
std::size_t Sequence(const std::string& text, std::size_t at, std::uint32_t& code) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes 0x80 to 0xC1 get 0: continuation bytes, and leads that could only begin overlong forms.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  // The mask keeps the lead's payload bits: for C3 A9 it leaves 3, and the loop makes (3 << 6) |
  // 0x29 = 0xE9.
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

std::string Escaped(const char* format, unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string ShownInLatin1(const std::string& utf8) {
  std::string shown;
  for (std::size_t at = 0; at < utf8.size();) {
    std::uint32_t code = 0;
    const std::size_t length = Sequence(utf8, at, code);
    if (length == 0) {
      shown += Escaped("\\x%02X", static_cast<unsigned char>(utf8[at]));
      // Only one byte is passed over, so a good sequence right after a bad byte is still read.
      ++at;
      continue;
    }
    if (code <= 0xFF) {
      // The bytes are copied as they are, so the result is still UTF-8.
      shown.append(utf8, at, length);
    } else {
      shown += Escaped(code > 0xFFFF ? "\\U%08X" : "\\u%04X", code);
    }
    at += length;
  }
  return shown;
}

std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // Counts the bytes that begin a character; stray continuation bytes add nothing.
  for (const char c : text) count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

}  // namespace texcube
