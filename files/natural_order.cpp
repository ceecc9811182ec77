#include "files/natural_order.h"

#include <cstddef>

namespace texcube {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The digit run of s that starts at i, leading zeros skipped: [first, end).
struct DigitRun {
  std::size_t first;
  std::size_t end;
  std::size_t length() const { return end - first; }
};

DigitRun ReadDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && s[i] == '0') ++i;
  DigitRun run{i, i};
  while (run.end < s.size() && IsDigit(s[run.end])) ++run.end;
  return run;
}

// Compares two digit runs by value without converting them: a run of any
// length stays exact. Negative, zero or positive as a is less, equal, greater.
int CompareValues(const std::string& a, DigitRun ra, const std::string& b, DigitRun rb) {
  if (ra.length() != rb.length()) return ra.length() < rb.length() ? -1 : 1;
  return a.compare(ra.first, ra.length(), b, rb.first, rb.length());
}

int NaturalCompare(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const DigitRun ra = ReadDigits(a, i);
      const DigitRun rb = ReadDigits(b, j);
      if (const int c = CompareValues(a, ra, b, rb); c != 0) return c;
      i = ra.end;
      j = rb.end;
      continue;
    }
    const auto ca = static_cast<unsigned char>(FoldCase(a[i]));
    const auto cb = static_cast<unsigned char>(FoldCase(b[j]));
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
  const int c = NaturalCompare(a, b);
  return c != 0 ? c < 0 : a < b;
}

}  // namespace texcube
